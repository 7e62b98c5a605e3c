#pragma once

namespace test {

class HeadlessEngine;

/// Registers the plain sprites and the empty map "back_plain" that HeadlessBattle describes.
void addBattleSprites(HeadlessEngine& engine);

} // namespace test
