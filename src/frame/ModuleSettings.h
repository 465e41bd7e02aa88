#pragma once
// The module's own settings, in "vxKESTRALOView.ini" beside the module file.
#include <string>

std::wstring ModuleSettingsPath();
// [ServiceConfig] Key=: the configuration file's key; empty when not set.
std::string ConfigurationKey();
