#pragma once

#include "runtime/scene/Layer.h"

#include <set>
#include <string>
#include <vector>

/// A black screen that loads the textures of a list of sprites, one sprite a frame.
class qnLayerLoading : public rt::ColorLayer {
public:
    /// The small turning wheel that says the game is busy, at the bottom right.
    static void addLoadingAnimation(rt::Node& parent, float rightInset);

    qnLayerLoading();

    /// An empty id is ignored, and one that comes twice is loaded once.
    void addLoadingSprites(const std::string& spriteId);
    void startLoading();
    bool isEndLoading() const { return m_step == Step::Ended; }
    void update(float dt) override;

private:
    enum class Step { Filling, Starting, Loading, Ended };

    std::set<std::string> m_queued;
    std::vector<std::string> m_loadList;
    std::size_t m_next = 0;
    Step m_step = Step::Filling;
};
