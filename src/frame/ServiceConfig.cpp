#include "frame/ServiceConfig.h"

#include <windows.h>
#include <wincrypt.h>

#include <new>

#include "platform/ModuleError.h"

namespace {

constexpr size_t kDigestLength = 32;
constexpr size_t kBlock = 8;

struct CryptProvider {
    HCRYPTPROV handle = 0;
    CryptProvider() {
        if (!CryptAcquireContextW(&handle, nullptr, MS_ENHANCED_PROV_W, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT))
            handle = 0;
    }
    ~CryptProvider() {
        if (handle) CryptReleaseContext(handle, 0);
    }
    CryptProvider(const CryptProvider&) = delete;
    CryptProvider& operator=(const CryptProvider&) = delete;
};

struct CryptHash {
    HCRYPTHASH handle = 0;
    ~CryptHash() {
        if (handle) CryptDestroyHash(handle);
    }
};

struct CryptKey {
    HCRYPTKEY handle = 0;
    ~CryptKey() {
        if (handle) CryptDestroyKey(handle);
    }
};

// A raw 8-byte DES key as CryptoAPI imports it.
struct DesKeyBlob {
    BLOBHEADER header;
    DWORD size;
    BYTE key[kBlock];
};

}  // namespace

std::string Md5UpperHex(const std::string& bytes) {
    CryptProvider provider;
    CryptHash hash;
    if (!provider.handle || !CryptCreateHash(provider.handle, CALG_MD5, 0, 0, &hash.handle))
        throw ModuleError(L"无法计算摘要");
    if (!bytes.empty() &&
        !CryptHashData(hash.handle, reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()), 0))
        throw ModuleError(L"无法计算摘要");
    BYTE digest[16];
    DWORD length = sizeof digest;
    if (!CryptGetHashParam(hash.handle, HP_HASHVAL, digest, &length, 0)) throw ModuleError(L"无法计算摘要");
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (DWORD i = 0; i < length; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 0x0F];
    }
    return hex;
}

std::string DesKeyBytes(const std::string& keyText) {
    std::string key = keyText.substr(0, kBlock);
    key.resize(kBlock, '?');
    return key;
}

bool DesEcbDecipher(const std::string& body, const std::string& keyText, std::string& plain) {
    const size_t whole = body.size() / kBlock * kBlock;
    plain = body;
    if (whole == 0) return true;

    CryptProvider provider;
    if (!provider.handle) return false;
    DesKeyBlob blob{{PLAINTEXTKEYBLOB, CUR_BLOB_VERSION, 0, CALG_DES}, kBlock, {}};
    const std::string key = DesKeyBytes(keyText);
    for (size_t i = 0; i < kBlock; ++i) blob.key[i] = static_cast<BYTE>(key[i]);
    CryptKey desKey;
    if (!CryptImportKey(provider.handle, reinterpret_cast<const BYTE*>(&blob), sizeof blob, 0, 0, &desKey.handle))
        return false;
    DWORD mode = CRYPT_MODE_ECB;
    if (!CryptSetKeyParam(desKey.handle, KP_MODE, reinterpret_cast<const BYTE*>(&mode), 0)) return false;
    // Not the final call: CryptoAPI then neither strips nor checks a padding,
    // and in ECB mode every block stands alone.
    DWORD length = static_cast<DWORD>(whole);
    return CryptDecrypt(desKey.handle, 0, FALSE, 0, reinterpret_cast<BYTE*>(plain.data()), &length) &&
           length == whole;
}

int DecryptServiceConfig(const std::string& content, const std::string& keyText, std::string& text) {
    using namespace config_result;
    text.clear();
    try {
        const std::string digest = content.substr(0, kDigestLength);
        const std::string body = content.size() > kDigestLength ? content.substr(kDigestLength) : std::string();
        if (Md5UpperHex(body) != digest) return DigestMismatch;
        try {
            std::string plain;
            if (!DesEcbDecipher(body, keyText, plain)) return DecipherFailed;
            text = std::move(plain);
            return Ok;
        } catch (...) {
            return DecipherRaised;
        }
    } catch (...) {
        return OtherFailure;
    }
}
