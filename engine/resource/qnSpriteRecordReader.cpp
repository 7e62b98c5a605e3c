/*
 * Turns one XML element into a typed sprite record that the caller owns. The element's name picks
 * a reader, which takes the shared fields from beginRecord and then adds its own attributes and
 * children. Animations take the longest path: their keys are read and placed first, and then timed
 * either by a frame sequence or by the times written in the XML. No state is kept between calls.
 */
#include "engine/resource/qnSpriteRecordReader.h"

#include "engine/core/qnLogger.h"
#include "engine/file/qnTinyXmlSystem.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnStringHelper.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace {

using Xml = qnTinyXmlSystem;

constexpr std::array RECT_ATTRIBUTES{"rect_0", "rect_1", "rect_2"};
// Stands for an absent linerPos. The comparison is exact, so a key that spells out this very
// position also counts as having none.
constexpr CVector2<float> NO_LINER_POS{-9999, -9999};

// Collects the direct children of that name in document order, which becomes the order of keys and
// entries in the records. Deeper descendants are not visited.
std::vector<const TiXmlElement*> getChildren(const TiXmlElement* element, const char* name)
{
    std::vector<const TiXmlElement*> children;
    for (auto* child = element->FirstChildElement(name); child; child = child->NextSiblingElement(name))
        children.push_back(child);
    return children;
}

CVector2<float> readScale(const TiXmlElement* element)
{
    return Xml::getVector2fAttributeValue(element, "scale", {1, 1});
}

CVector2<float> readPosition(const TiXmlElement* element)
{
    return Xml::getVector2fAttributeValue(element, "pos", {0, 0});
}

float readRotation(const TiXmlElement* element)
{
    // The XML gives degrees, while the records hold radians.
    return glm::radians(Xml::getFloatAttributeValue(element, "rotate", 0));
}

float readAlpha(const TiXmlElement* element)
{
    return Xml::getFloatAttributeValue(element, "alpha", 1);
}

/// A new record with the fields that all kinds have.
template <typename Record>
std::unique_ptr<Record> beginRecord(const TiXmlElement* element)
{
    auto record = std::make_unique<Record>();
    record->id = Xml::getStringAttributeValue(element, "id");
    record->collisionRect = Xml::getRectfAttributeValue(element, "collision_rect", qnRect<float>::unset());
    // The place of a name in RECT_ATTRIBUTES is also its index in the record, so "rect_1" fills
    // rects[1]. An absent attribute leaves an unset rectangle there.
    for (std::size_t index = 0; index < RECT_ATTRIBUTES.size(); ++index)
        record->rects[index] = Xml::getRectfAttributeValue(element, RECT_ATTRIBUTES[index], qnRect<float>::unset());
    return record;
}

std::unique_ptr<qnResourceSpriteData> readSprite(const TiXmlElement* element, bool forTile)
{
    auto record = beginRecord<qnResourceSpriteData>(element);
    record->textureName = Xml::getStringAttributeValue(element, "texturename");
    record->blend = Xml::getStringAttributeValue(element, "blend");
    record->region = {
        .sx = Xml::getIntAttributeValue(element, "sx", 0),
        .sy = Xml::getIntAttributeValue(element, "sy", 0),
        .sw = Xml::getIntAttributeValue(element, "sw", qnTextureRegion::WHOLE_TEXTURE),
        .sh = Xml::getIntAttributeValue(element, "sh", qnTextureRegion::WHOLE_TEXTURE),
        .cx = Xml::getIntAttributeValue(element, "cx", 0),
        .cy = Xml::getIntAttributeValue(element, "cy", 0),
    };
    record->flipLr = Xml::getBoolAttributeValue(element, "flip_lr", false);
    record->flipUd = Xml::getBoolAttributeValue(element, "flip_ud", false);
    record->scale = readScale(element);
    record->rotate = readRotation(element);
    record->forTile = forTile;
    return record;
}

/// Moves the keys after `firstIndex` onto an even, straight way from that key to where the last one is to stand.
void spaceKeysEvenly(std::vector<qnAniData>& keys, std::size_t firstIndex, CVector2<float> destination)
{
    // The list must not be empty, or this subtraction would wrap round. readKeys keeps to that by
    // adding a key before each call.
    const std::size_t lastIndex = keys.size() - 1;
    const CVector2<float> start = keys[firstIndex].position;
    for (std::size_t index = firstIndex + 1; index < lastIndex; ++index) {
        // From (0, 0) at key 0 to (30, 0) at key 3 the step is (10, 0), which puts keys 1 and 2 at
        // x = 10 and 20. The divisor cannot be zero, since the loop body runs only when a key lies
        // between the two ends.
        const CVector2<float> step = (destination - start) / static_cast<float>(lastIndex - firstIndex);
        keys[index].position = start + step * static_cast<float>(index - firstIndex);
    }
    // Set apart from the loop, so the last key lands exactly on the destination, even when it
    // directly follows the first one or is the first one itself.
    keys.back().position = destination;
}

// Reads the keys in order, letting a linerPos override the position of its own key and of those
// back to the last placed one. With linerPos on keys 2 and 5, key 1 is spread between 0 and 2, and
// keys 3 and 4 between 2 and 5. Keys after the last linerPos keep their own "pos".
std::vector<qnAniData> readKeys(const TiXmlElement* element)
{
    std::vector<qnAniData> keys;
    std::size_t lastPlacedIndex = 0;
    for (const TiXmlElement* child : getChildren(element, "anidata")) {
        keys.push_back({
            .spriteId = Xml::getStringAttributeValue(child, "sprite"),
            .time = Xml::getFloatAttributeValue(child, "frame", 0),
            .scale = readScale(child),
            .position = readPosition(child),
            .rotation = readRotation(child),
            .alpha = readAlpha(child),
            .center = Xml::getBoolAttributeValue(child, "center", false),
        });
        const CVector2<float> linerPos = Xml::getVector2fAttributeValue(child, "linerPos", NO_LINER_POS);
        if (linerPos != NO_LINER_POS) {
            spaceKeysEvenly(keys, lastPlacedIndex, linerPos);
            lastPlacedIndex = keys.size() - 1;
        }
    }
    return keys;
}

/// Times the keys by their lengths in frames, and ends the animation after the whole sequence. A key that the
/// sequence gives no length lasts one frame.
void applyFrameSequence(qnResourceAniSpriteData& record, const std::string& sequence)
{
    const std::vector<std::string> lengths = qnLib::Tokenize(sequence, "/", true);
    const int lengthCount = static_cast<int>(lengths.size());
    // A mismatch is only logged; the loop below copes with either list being the longer one.
    if (lengthCount != record.frameSize) {
        qnLogger::log(LogLevel::Error, "anisprite %s framesize=%d but framesquence size=%d", record.id.c_str(),
                      record.frameSize, lengthCount);
    }
    float time = 0;
    // Runs to the end of the longer list: keys without a length still advance the time by one
    // frame, and lengths without a key still push the end of the animation back.
    for (std::size_t index = 0; index < std::max(record.keys.size(), lengths.size()); ++index) {
        // A key gets its time before its own length is added, so the first starts at 0. At 10 fps,
        // the sequence "2/3/1" starts three keys at 0, 0.2 and 0.5 seconds and ends at 0.6.
        if (index < record.keys.size())
            record.keys[index].time = time;
        const int frames = index < lengths.size() ? qnStringHelper::parseInt(lengths[index]) : 1;
        // A missing fps is read as -1. Without a positive rate the time does not advance, so the
        // key times and the end stay 0.
        if (record.fps > 0)
            time += static_cast<float>(frames) / static_cast<float>(record.fps);
    }
    record.startFrame = 0;
    record.endFrame = time;
}

std::unique_ptr<qnResourceAniSpriteData> readAnimation(const TiXmlElement* element)
{
    auto record = beginRecord<qnResourceAniSpriteData>(element);
    record->isLoop = Xml::getBoolAttributeValue(element, "isloop", false);
    record->frameSize = Xml::getIntAttributeValue(element, "framesize", -1);
    record->fps = Xml::getIntAttributeValue(element, "fps", -1);
    record->keys = readKeys(element);
    // A framesize of 1 or more selects timing by sequence, which overwrites the "frame" times that
    // readKeys stored. Otherwise those times stand, and the start and end come from the element.
    if (record->frameSize >= 1) {
        record->repeatFrame = Xml::getVector2fAttributeValue(element, "repeatframe", {0, record->frameSize - 1});
        applyFrameSequence(*record, Xml::getStringAttributeValue(element, "framesequence"));
    } else {
        record->repeatFrame = {0, record->keys.size()};
        record->startFrame = Xml::getFloatAttributeValue(element, "startframe", 0);
        record->endFrame = Xml::getFloatAttributeValue(element, "endframe", 0);
    }
    return record;
}

std::unique_ptr<qnResourceSpriteListData> readList(const TiXmlElement* element)
{
    auto record = beginRecord<qnResourceSpriteListData>(element);
    record->defaultState = Xml::getStringAttributeValue(element, "default");
    // Entries keep their document order, and repeated ids are kept as well. The default state is
    // not checked against them.
    for (const TiXmlElement* child : getChildren(element, "listdata")) {
        record->entries.push_back(
            {Xml::getStringAttributeValue(child, "id"), Xml::getStringAttributeValue(child, "sprite")});
    }
    return record;
}

std::unique_ptr<qnResourceSpriteFrameData> readFrame(const TiXmlElement* element)
{
    auto record = beginRecord<qnResourceSpriteFrameData>(element);
    record->scale = readScale(element);
    const std::string mainId = Xml::getStringAttributeValue(element, "mainframe");
    for (const TiXmlElement* child : getChildren(element, "sprite")) {
        const std::string id = Xml::getStringAttributeValue(child, "id");
        // The size before the push is the index this entry is about to get, so a match on the
        // third child stores 2. If several children match, the last one wins; if none does,
        // mainFrame keeps its initial value.
        if (id == mainId)
            record->mainFrame = record->entries.size();
        record->entries.push_back({id, readPosition(child), readAlpha(child), readScale(child)});
    }
    return record;
}

} // namespace

std::unique_ptr<qnResourceSpriteDataFrame> readSpriteRecord(const TiXmlElement* element, bool forTile)
{
    const std::string_view name = element->Value();
    // Only a plain sprite takes the tile flag; the other kinds are read without it.
    if (name == "sprite")
        return readSprite(element, forTile);
    if (name == "anisprite")
        return readAnimation(element);
    if (name == "spritelist")
        return readList(element);
    if (name == "spriteframe")
        return readFrame(element);
    return nullptr;
}
