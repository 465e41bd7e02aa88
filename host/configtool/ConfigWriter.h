#pragma once
// Writes the service configuration file the module reads: the digest of the
// body in hex, then the body, the configuration text enciphered block by block.
#include <string>

// The whole file's bytes. Throws std::runtime_error when the system's
// cryptography refuses.
std::string EncipherServiceConfig(const std::string& text, const std::string& key);
// False when the text cannot be enciphered or the file cannot be written.
bool WriteServiceConfigFile(const std::wstring& path, const std::string& text, const std::string& key);
