#pragma once

#include "engine/core/qnSingleton.h"
#include "engine/services/qnGameCenter.h"
#include "game/data/hub/qnWQLogData.h"
#include "game/data/ids/Milestones.h"
#include "game/data/ids/Stages.h"
#include "game/data/save/qnGameResourceData.h"
#include "game/data/tables/qnFortuneCookieManager.h"
#include "runtime/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Node;
class Shader;
} // namespace rt
class qnBackbuttonAction;
class qnPopupWindowListener;
class qnScreenFlow;
struct qnStageData;

/// The hub of the game. It owns the tables, the save and the other singletons, starts stages, keeps the timers and
/// their notifications, routes the back key and talks to the server. Each of these has a source file of its own.
class qnGame : public qnSingleton<qnGame>, public qnGameCenterListener, public rt::Watchable {
public:
    /// The screen flow must outlive the hub.
    explicit qnGame(qnScreenFlow& screenFlow);
    ~qnGame() override;

    /// Reads the tables and the save, and signs in to the games service unless the last try failed.
    void init();
    void resetGameData();
    qnScreenFlow& getScreenFlow() const { return m_screenFlow; }

    void initShader();
    /// Greys out a locked button or an unaffordable price. Null before initShader.
    rt::Shader* getGlProgramStateGreyScale() const;

    /// The audio id; rt::NO_AUDIO when the name is empty or unknown, or sound is off.
    int playSound(const std::string& name, float volume = 1);
    void loadSpriteToMemory(const std::string& spriteId);

    // The screens announce these, and the hub has nothing to do for them: the texture cache drops what is unused.
    void addSpriteForRemoveAfterStageEnd(const std::string&) {}
    void clearSpriteForRemoveAfterStageEnd() {}
    void addReservedRemoveSprite(const std::string&) {}
    void removeReservedRemoveSprite() {}
    void initShowDebugInfo(rt::Node*) {}
    void saveGameProgressInfo(const std::string&, bool, const qnGameResourceData&, const qnGameResourceData&,
                              const qnGameResourceData&)
    {}

    // Stages

    /// True when the castle is fit to start. Otherwise asks the player whether to start anyway, and gives the id of
    /// that popup.
    bool checkTowerStateForStartGame(rt::Node* parent, qnPopupWindowListener* listener, int& outPopupId);
    /// True when the castle has more than that share of its health.
    bool isValidTowerHealthForStartGame(float ratio) const;
    void startStage(const std::string& stageId, int regionId);
    /// Starts an invasion with the field and the enemies of a stage.
    void startBossInvade(int stageNumber);

    // Of the running stage, or else of the last one.
    const std::string& getCurrentStageId() const { return m_stageId; }
    int getCurrentStageRegionId() const { return m_stageRegionId; }
    const qnGameResourceData& getStageStartAsset() const { return m_stageStartAsset; }
    /// The factor on drops, which shrinks as the stage lies further behind the player's progress.
    float getDropRatioByStageProgress() const;
    /// The stage of the highest region reached.
    const qnStageData& getCurrentProgressStageData() const;

    const qnFortuneCookieData& getCurrentFortuneCookie() const { return m_fortuneCookie; }
    bool isExistFortuneCookie() const { return m_hasFortuneCookie; }
    void setExistFortuneCookie(bool exists) { m_hasFortuneCookie = exists; }

    // The games service

    void processGameCenterAuth(int result) override;
    bool isGameCenterSignedIn() const { return m_signedIn; }
    void registerScore();
    /// @param progress Percent; below 1 nothing is submitted.
    void unlockAchievement(Achievement achievement, int progress = ACHIEVEMENT_COMPLETE);
    static std::string getAchievementId(Achievement achievement);

    // Timers and their notifications

    /// Heals the castle once it has rested long enough, and says so on the parent, if any. True when it did.
    bool checkRestoreHealth(rt::Node* parent);
    /// Counts a new UTC day and opens the daily reward board on the parent. True when the day advanced.
    bool checkContinusConnectAndReward(rt::Node* parent);

    // The caller of these four saves.
    void startConstructBuilding(int field, int kind);
    void completeConstructBuilding(int field);
    void startProduce(int field);
    void completeProduce(int field);

    void updateRestoreHealthPush();
    void cancelRestoreHealthPush();
    void updateLongTimeNoSeePush();
    void cancelLongTimeNoSeePush();
    void updateBossInvadePush();
    /// The three above; those of the buildings are not scheduled again.
    void updateAllPush();
    void cancelAllPush();

    // The back key

    void addKeyboardListenerForBackButton(qnBackbuttonAction* receiver);
    void removeKeyboardListenerForBackButton(qnBackbuttonAction* receiver);
    void clearAllKeyboardListenerForBackButton() { m_backReceivers.clear(); }
    /// Gives a press to the receiver of the highest priority, among equals to the one drawn in front, and else to the
    /// newest; with none registered, to the caller.
    void clickBackButton(qnBackbuttonAction* caller);

    // The server. No request is waited for or repeated, and with no server address none is sent.

    void receiveAdmobRatio();
    void receiveAdTime();
    void wqServerLog(const qnWQLogData& record);
    void wqServerLog(const std::string& event, const std::string& detail1, const std::string& detail2, int number1,
                     int number2 = 0);
    /// Keeps a record for sendReservedServeLog.
    void reserveServerLog(const qnWQLogData& record) { m_reservedLogs.push_back(record); }
    void reserveServerLog(const std::string& event, const std::string& detail1, const std::string& detail2, int number1,
                          int number2 = 0);
    void sendReservedServeLog();
    /// Asks for a gift, unless the home base that asks was opened by a gift. Always false: the answer restarts the home
    /// base by itself when it must.
    bool checkAndReceiveGiftAndReturnIsRequireRestart();
    /// Moves the player's progress to a region. False, with a message box, when there is no such region.
    bool jumpStage(const std::string& regionText);
    static std::string getGiftError(const std::string& codeText);

private:
    struct Singletons;
    using AnswerHandler = std::function<void(const std::string& body)>;

    void enterStage(const std::string& stageId, int regionId, const qnStageData& stage);
    /// @param logName What the request is called in the log.
    void postToServer(const char* logName, const char* path, std::string body, AnswerHandler onAnswer);
    void onGiftRequestCompleted(int requestCode, const std::string& body);

    qnScreenFlow& m_screenFlow;
    qnGameCenterHandle m_gameCenter = nullptr;
    bool m_signedIn = false;
    rt::Ref<rt::Shader> m_greyScale;
    int m_stageRegionId = 0;
    std::string m_stageId;
    qnGameResourceData m_stageStartAsset;
    std::vector<qnWQLogData> m_reservedLogs;
    /// So that a server that always restarts the home base cannot have it ask again and again.
    bool m_homeBaseOpenedByGift = false;
    qnFortuneCookieData m_fortuneCookie;
    bool m_hasFortuneCookie = false;
    std::vector<qnBackbuttonAction*> m_backReceivers; ///< The newest first.
    std::unique_ptr<Singletons> m_singletons;
};

/// Submits the achievements that count kills and prisoners.
void checkAchievementAfterStageEnd();
