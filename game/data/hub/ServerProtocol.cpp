/*
 * Writes the bodies of the log and gift requests and reads the gift answer. Records travel as
 * fields joined by semicolons, inside form values that are encoded as little as possible. The
 * request code ties a gift's two halves together: makeGiftBody() sends it, and parseGift() takes
 * an answer only when its check value matches what getGiftCheckValue() derives from the same code.
 */
#include "game/data/hub/ServerProtocol.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnLogger.h"
#include "engine/util/qnFormat.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnStringHelper.h"

#include <cctype>
#include <cstdint>

namespace {

/// The fields of a gift answer.
enum : std::size_t { RESULT, KIND, AMOUNT, PARAMETER, MESSAGE, CHECK_VALUE, FIELD_COUNT };

/// Encodes only what would break the form, since the server expects the rest, semicolons included, as it is.
std::string formValue(std::string_view value)
{
    std::string encoded;
    for (const char character : value) {
        // std::iscntrl is undefined for negative values, which the bytes of non-ASCII text can be
        // where char is signed. An ampersand becomes %26.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '&' || character == '+' || character == '%' || std::iscntrl(byte))
            encoded += formatText("%%%02X", byte);
        else
            encoded += character;
    }
    return encoded;
}

} // namespace

std::string ServerProtocol::makeLogBody(const qnWQLogData& record)
{
    const std::string device = qnEngineRoot::getUUID() + ";" + qnEngineRoot::getVersion() + ";" +
                               qnEngineRoot::getDeviceModel() + ";" + STORE_NAME + ";" + qnEngineRoot::getCountryCode();
    const std::string line = record.event + ";" + record.detail1 + ";" + record.detail2 + ";" +
                             std::to_string(record.number1) + ";" + std::to_string(record.number2);
    return "p1=" + formValue(device) + "&p2=" + formValue(line);
}

std::string ServerProtocol::makeGiftBody(int requestCode)
{
    return "uuid=" + formValue(qnEngineRoot::getUUID()) + "&pn=&vd=" + STORE_NAME +
           "&code=" + std::to_string(requestCode);
}

int ServerProtocol::getGiftCheckValue(int requestCode)
{
    // Computed unsigned, so that a large code wraps around; in int the overflow would be
    // undefined.
    return static_cast<int>(static_cast<std::uint32_t>(requestCode) * STONEWHEEL_GIFT_FACTOR + STONEWHEEL_GIFT_OFFSET);
}

std::optional<ServerProtocol::Gift> ServerProtocol::parseGift(const std::string& body, int requestCode)
{
    const auto refuse = [](const std::string& reason) {
        qnLogger::log(LogLevel::Debug, reason);
        return std::nullopt;
    };

    const std::vector<std::string> fields = qnLib::Tokenize(body, ";");
    if (fields.empty())
        return refuse(body.empty() ? "ret null" : "ret fail");
    // Checked before the field count, so that a refusal of fewer fields is logged in the server's
    // own words.
    if (fields[RESULT] != "success")
        return refuse("ret=" + fields[RESULT]);
    // An exact count is what makes the fixed indexes below valid.
    if (fields.size() != FIELD_COUNT)
        return refuse("invalid ret size = " + std::to_string(fields.size()));
    if (const int check = qnStringHelper::parseInt(fields[CHECK_VALUE]); check != getGiftCheckValue(requestCode))
        return refuse("invalid ret code = " + std::to_string(check));
    return Gift{fields[KIND], qnStringHelper::parseInt(fields[AMOUNT]), fields[PARAMETER], fields[MESSAGE]};
}
