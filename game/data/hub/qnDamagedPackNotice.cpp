#include "game/data/hub/qnDamagedPackNotice.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/host/qnHost.h"
#include "engine/util/qnFormat.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/qnStringManager.h"
#include "runtime/core/Post.h"

namespace {

constexpr std::string_view NAME_PLACEHOLDER = "%s";

bool speaksKorean()
{
    // The save holds the language that the player chose; before it is made, the device's is the game's.
    if (const qnSave* save = qnSave::getInstance())
        return save->getLanguage() == Language::Korean;
    return qnHost::get().getLanguageCode() == "ko";
}

} // namespace

qnDamagedPackNotice::qnDamagedPackNotice()
    : m_watch([this](std::string_view, std::string_view name) {
          if (std::exchange(m_told, true))
              return;
          // A file may be found damaged while the engine is still being made, or in the middle of a frame.
          rt::post([notice = rt::WeakRef<qnDamagedPackNotice>(this), name = std::string(name)] {
              if (notice)
                  notice->tell(name);
          });
      })
{}

std::string qnDamagedPackNotice::textOf(const qnNoticeText& text)
{
    const qnStringManager* strings = qnStringManager::getInstance();
    const bool inTable = strings && strings->hasString(text.id) && !strings->getString(text.id).empty();
    return inTable ? strings->getString(text.id) : speaksKorean() ? text.korean : text.english;
}

void qnDamagedPackNotice::tell(const std::string& name) const
{
    if (!qnEngineRoot::getInstance())
        return;
    std::string message = textOf(MESSAGE);
    // A table cut short may keep a row of it that is cut too.
    if (message.find(NAME_PLACEHOLDER) == std::string::npos)
        message = speaksKorean() ? MESSAGE.korean : MESSAGE.english;
    qnEngineRoot::addMessageBox(textOf(TITLE), formatText(message, name), textOf(BUTTON));
}
