/*
 * Numbers the languages from zero: English is 0, Korean 1.
 */
#pragma once

namespace Language {
enum : int { English, Korean };
}
