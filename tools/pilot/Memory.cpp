/*
 * Reads the memory figures of this process from Linux's /proc, afresh at each call.
 */
#include "tools/pilot/Memory.h"

#include <fstream>
#include <string>

namespace pilot {
namespace {

// Skips word by word to the key and takes the number after it, in kilobytes: "VmRSS: 20480 kB"
// gives 20. If the file or the key is absent, the number stays 0.
double megabytes(const std::string& key)
{
    constexpr double KILOBYTES_A_MEGABYTE = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / KILOBYTES_A_MEGABYTE;
}

} // namespace

double residentMegabytes()
{
    return megabytes("VmRSS:");
}

double peakResidentMegabytes()
{
    return megabytes("VmHWM:");
}

} // namespace pilot
