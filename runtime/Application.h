#pragma once

#include "runtime/render/ContextAttributes.h"

namespace rt {

/// What a host tells the program that it runs. All calls come on the game thread, between frames, with a Director
/// alive.
class Application {
public:
    virtual ~Application() = default;

    /// The one call that comes before there is a Director.
    virtual ContextAttributes contextAttributes() const = 0;
    /// Hands the director its first scene; false ends the program.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace rt
