#pragma once

#include <string>

/// The store that the game is sold in, as the server knows it.
inline constexpr const char* STORE_NAME = "google";

/// One record of the usage log.
struct qnWQLogData {
    std::string event;
    std::string detail1;
    std::string detail2;
    int number1 = 0;
    int number2 = 0;
};
