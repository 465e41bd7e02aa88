#pragma once
// The enciphered configuration file "ServiceConfig.app": 32 upper-case hex
// digits of the MD5 digest of the rest, then the configuration text enciphered
// with DES in ECB mode, whole 8-byte blocks only (a shorter tail is stored as
// it is). MD5 and DES are the platform's (CryptoAPI).
#include <string>

namespace config_result {
constexpr int Ok = 0;
constexpr int DigestMismatch = 2;
constexpr int DecipherFailed = 3;
constexpr int DecipherRaised = 6;
constexpr int OtherFailure = -1;
}  // namespace config_result

// Upper-case hexadecimal MD5 of the bytes; raises a ModuleError when the
// platform can't hash.
std::string Md5UpperHex(const std::string& bytes);

// The DES key: the first eight characters of the key text, padded with "?".
std::string DesKeyBytes(const std::string& keyText);

// Deciphers whole blocks with DES in ECB mode and keeps a short tail as it is.
// False when the platform reports a failure.
bool DesEcbDecipher(const std::string& body, const std::string& keyText, std::string& plain);

// One of config_result's codes; `text` holds the deciphered bytes on Ok.
int DecryptServiceConfig(const std::string& content, const std::string& keyText, std::string& text);
