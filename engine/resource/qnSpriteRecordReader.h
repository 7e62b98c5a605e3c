#pragma once

#include "engine/resource/qnResourceData.h"

#include <memory>

class TiXmlElement;

/// The record of a `sprite`, `anisprite`, `spritelist` or `spriteframe` element; null for any other.
/// `forTile` is the flag of the element's file.
std::unique_ptr<qnResourceSpriteDataFrame> readSpriteRecord(const TiXmlElement* element, bool forTile);
