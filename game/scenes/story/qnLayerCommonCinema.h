#pragma once

#include "engine/sprite/qnSprite.h"
#include "runtime/scene/Layer.h"

#include <vector>

/// One slide of a slide show.
struct qnCommonSceneData {
    enum class Kind { AsIs, FadeIn, FadeOut };
    static constexpr float UNTIL_TAP = -1;

    Kind kind = Kind::AsIs;
    rt::Ref<qnSprite> picture; ///< Of the design size, with its pivot at the top-left corner.
    float duration = 0;        ///< Seconds, or UNTIL_TAP.
};

class qnLayerCommonCinemaListener : public rt::Watchable {
public:
    virtual ~qnLayerCommonCinemaListener() = default;
    /// The last slide is over. Told once.
    virtual void onEndScene() = 0;
};

/// A slide show of full-screen pictures, which takes every touch.
class qnLayerCommonCinema : public rt::ColorLayer {
public:
    void initLayer(std::vector<qnCommonSceneData> slides, qnLayerCommonCinemaListener* listener);
    void update(float dt) override;
    /// Moves on to the next slide, or ends the show.
    void nextScene();

private:
    bool isOver() const { return m_index >= m_slides.size(); }
    void showCurrentSlide();
    bool onTouchBegan();

    std::vector<qnCommonSceneData> m_slides;
    std::size_t m_index = 0;
    float m_time = 0; ///< Seconds on the current slide.
    rt::WeakRef<qnLayerCommonCinemaListener> m_listener;
};
