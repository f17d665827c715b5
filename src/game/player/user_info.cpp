#include "game/player/user_info.h"

#include <set>

#include "engine/storage/files.h"
#include "game/foundation/save/io_util.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/util.h"
#include "game/player/user_info_manager.h"

namespace frizo {
namespace {

using Store = FrizoSaveLocalUtil;

constexpr std::string_view kTutorialFile = "coq915j.dat";
constexpr std::string_view kStageClearFile = "a8di3c.dat";

// A file that cannot be read fails each load and save of it, and is said once a run.
struct SaidTrouble : Service {
    std::set<std::string, std::less<>> fileNames;
};

void SayOnce(std::string_view fileName, const StorageError& error) {
    if (Use<SaidTrouble>().fileNames.emplace(fileName).second) {
        LogError("{}", error.what());
    }
}

// A line file holds one enciphered JSON record a line. Trouble with one must not keep the rest of the player's record
// from being saved or loaded.
template <class Record>
void SaveLines(std::string_view fileName, const std::vector<Record>& records) {
    std::string text;
    for (const Record& record : records) {
        text += Util::Encrypt(ToJson(record), VALUE::SECRET_KEY) + '\n';
    }
    try {
        const std::filesystem::path file = FrizoIOUtil::pathForDocumentsFile(fileName);
        if (ReadFile(file).value_or("") != text) {
            WriteFileAtomically(file, text);
        }
    } catch (const StorageError& error) {
        SayOnce(fileName, error);
    }
}

// A line that does not decipher to a whole record of its kind, names a key twice or holds a value out of range is
// damage: it is dropped, and so never written back.
template <class Record>
std::vector<Record> LoadLines(std::string_view fileName) {
    std::vector<Record> records;
    int damaged = 0;
    try {
        for (const std::string& line : Split(Util::ReadStringFromFile(fileName), '\n')) {
            const std::string cipherText = Trim(line);
            if (cipherText.empty()) {
                continue;
            }
            const std::string json = Util::Decrypt(cipherText, VALUE::SECRET_KEY).value_or("");
            const std::optional<Record> record = FromWholeJson<Record>(json);
            if (record && record->IsInRange()) {
                records.push_back(*record);
            } else {
                ++damaged;
            }
        }
    } catch (const StorageError& error) {
        SayOnce(fileName, error);
    }
    if (damaged > 0) {
        LogWarning("{} was damaged: {} of its lines are dropped", fileName, damaged);
    }
    return records;
}

}  // namespace

FrizoUserInfo& Player() {
    return FrizoUserInfoManager::Instance()->UserInfo;
}

bool FrizoUserInfo::IsIntroShown() const {
    return Store::GetValue(Store::strIsIntroShown, isIntroShown);
}

void FrizoUserInfo::ShowIntro() {
    isIntroShown = true;
    Store::SaveValue(Store::strIsIntroShown, true);
}

bool FrizoUserInfo::IsShowTutorial(eOutGameTutorialType type) const {
    return std::ranges::count(lUserOutTutorialInfo, type, &FrizoUserOutTutorialInfo::eType) > 0;
}

void FrizoUserInfo::ShowTutorial(eOutGameTutorialType type) {
    // Some lessons are marked when they open and again when they end.
    if (!IsShowTutorial(type)) {
        lUserOutTutorialInfo.push_back({type});
    }
    FrizoUserInfoManager::Instance()->SyncData();
}

void FrizoUserInfo::ClearEvilSpiderTutorial() {
    for (int type = eOutGameTutorialType_EVILSPIDER_OPEN; type <= eOutGameTutorialType_EVILSPIDER_EVILHEART; ++type) {
        const auto seen = std::ranges::find(lUserOutTutorialInfo, type, &FrizoUserOutTutorialInfo::eType);
        if (seen != lUserOutTutorialInfo.end()) {
            lUserOutTutorialInfo.erase(seen);
        }
    }
    FrizoUserInfoManager::Instance()->SyncData();
}

void FrizoUserInfo::SaveLocalOutTutorialInfo() const {
    SaveLines(kTutorialFile, lUserOutTutorialInfo);
}

// A lesson is seen or not: two lines of one count once.
void FrizoUserInfo::LoadLocalOutTutorialInfo() {
    lUserOutTutorialInfo.clear();
    for (const FrizoUserOutTutorialInfo& seen : LoadLines<FrizoUserOutTutorialInfo>(kTutorialFile)) {
        if (!IsShowTutorial(seen.eType)) {
            lUserOutTutorialInfo.push_back(seen);
        }
    }
}

void FrizoUserInfo::ClearLocalOutTutorialInfo() {
    lUserOutTutorialInfo.clear();
    std::error_code ignored;
    std::filesystem::remove(FrizoIOUtil::pathForDocumentsFile(kTutorialFile), ignored);
}

void FrizoUserInfo::SaveLocalStageClearInfo() const {
    SaveLines(kStageClearFile, lUserStageClearInfo);
}

void FrizoUserInfo::LoadLocalStageClearInfo() {
    lUserStageClearInfo = LoadLines<FrizoStageClearInfo>(kStageClearFile);
}

void FrizoUserInfo::SetNickname(std::string name, bool /*isNicknameChanged*/) {
    nickname = std::move(name);
    SaveNickname();
}

void FrizoUserInfo::SaveNickname() const {
    Store::SaveValue(Store::strUserNickName, nickname);
}

void FrizoUserInfo::LoadNickname() {
    nickname = Store::GetValue(Store::strUserNickName, "");
}

}  // namespace frizo
