#include "controls/QuorRegIniFile.h"

#include <algorithm>

#include "controls/QuorFrameController.h"

TQuorRegIniFile::~TQuorRegIniFile() {
    const std::vector<TQuorFrameController*> users = users_;
    for (TQuorFrameController* user : users) user->RegIniFileFreed(this);
}

void TQuorRegIniFile::SetPath(const std::wstring& path) {
    if (path == path_) return;
    path_ = path;
    modified_ = true;
}

void TQuorRegIniFile::SetPathType(TQuorPathType type) {
    if (type == pathType_) return;
    pathType_ = type;
    modified_ = true;
}

void TQuorRegIniFile::SetRegKey(TQuorRegKey key) {
    if (key == regKey_) return;
    regKey_ = key;
    modified_ = true;
}

void TQuorRegIniFile::SetRegAccess(TQuorRegAccess access) {
    if (access == regAccess_) return;
    regAccess_ = access;
    modified_ = true;
}

void TQuorRegIniFile::AddUser(TQuorFrameController* user) {
    if (std::find(users_.begin(), users_.end(), user) == users_.end()) users_.push_back(user);
}

void TQuorRegIniFile::RemoveUser(TQuorFrameController* user) { std::erase(users_, user); }
