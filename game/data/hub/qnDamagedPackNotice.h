#pragma once

#include "runtime/core/MissingAssets.h"
#include "runtime/core/Ref.h"

#include <string>

/// A text of the notice, with what it says where the string table lacks it: the table may be the damaged file.
struct qnNoticeText {
    const char* id;
    const char* english;
    const char* korean;
};

/// Tells the player once a launch, in a message box of the host and in the game's language, that a file of the pack
/// is missing or damaged, names it, and suggests installing the game again. The game goes on without the file.
class qnDamagedPackNotice : public rt::Watchable {
public:
    static constexpr qnNoticeText TITLE{"title_damaged_pack", "Damaged game files", "게임 파일 손상"};
    /// Given the file's name within the pack.
    static constexpr qnNoticeText MESSAGE{
        "msg_damaged_pack",
        "The game's files are damaged: %s is missing or cannot be read.|Please install the game again.",
        "게임 파일이 손상되었습니다. %s 파일이 없거나 읽을 수 없습니다.|게임을 다시 설치해 주세요."};
    static constexpr qnNoticeText BUTTON{"msg_ok", "OK", "확인"};

    qnDamagedPackNotice();

    /// The table's text, or the notice's own in the game's language.
    static std::string textOf(const qnNoticeText& text);

private:
    void tell(const std::string& name) const;

    bool m_told = false;
    rt::MissingAssetWatch m_watch;
};
