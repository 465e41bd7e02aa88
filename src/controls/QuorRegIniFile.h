#pragma once
// The name of a settings store (an ini file or a registry key) that a frame
// controller may point at.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/QuorEnumSets.h"

class TQuorFrameController;

enum class TQuorPathType : std::uint8_t { ptIniFile, ptRegistry };
enum class TQuorRegKey : std::uint8_t {
    hkeyClassesRoot,
    hkeyCurrentUser,
    hkeyLocalMachine,
    hkeyUsers,
    hkeyPerformanceData,
    hkeyCurrentConfig,
    hkeyDynData,
};
enum class TQuorRegAccessItem : std::uint8_t {
    keyQueryValue,
    keySetValue,
    keyCreateSubKey,
    keyEnumerateSubKeys,
    keyNotify,
    keyCreateLink,
    keyRead,
    keyWrite,
    keyExecute,
    keyAllAccess,
};
using TQuorRegAccess = EnumSet<TQuorRegAccessItem>;

// Names a settings store (an ini file or a registry key). Nothing opens a
// store through it yet; the modified flag tells a future reader to reopen.
class TQuorRegIniFile {
public:
    TQuorRegIniFile() = default;
    ~TQuorRegIniFile();
    TQuorRegIniFile(const TQuorRegIniFile&) = delete;
    TQuorRegIniFile& operator=(const TQuorRegIniFile&) = delete;

    const std::wstring& Path() const { return path_; }
    void SetPath(const std::wstring& path);
    TQuorPathType PathType() const { return pathType_; }
    void SetPathType(TQuorPathType type);
    TQuorRegKey RegKey() const { return regKey_; }
    void SetRegKey(TQuorRegKey key);
    TQuorRegAccess RegAccess() const { return regAccess_; }
    void SetRegAccess(TQuorRegAccess access);
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

private:
    friend class TQuorFrameController;
    void AddUser(TQuorFrameController* user);
    void RemoveUser(TQuorFrameController* user);

    std::wstring path_;
    TQuorPathType pathType_ = TQuorPathType::ptIniFile;
    TQuorRegKey regKey_ = TQuorRegKey::hkeyCurrentUser;
    TQuorRegAccess regAccess_{TQuorRegAccessItem::keyAllAccess};
    bool modified_ = true;
    // Controllers that reference this object and must forget it when it goes.
    std::vector<TQuorFrameController*> users_;
};
