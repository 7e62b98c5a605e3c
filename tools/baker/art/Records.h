#pragma once

#include "tools/baker/art/Baked.h"

namespace baker {

Element makeRecord(std::string kind, const std::string& id, const Place& place);

/// A plain sprite with its size and pivot, but no texture yet.
Element makeSpriteRecord(const std::string& id, const Picture& picture, const Place& place);

/// Sets the timing of an animation that has its keys, from the attributes of an item or a pose.
void setTiming(Element& record, const Element& timing, std::vector<double> holds);

void addState(Element& list, const std::string& state, const std::string& sprite, const Place& place);

} // namespace baker
