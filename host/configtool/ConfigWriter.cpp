#include "host/configtool/ConfigWriter.h"

#include <windows.h>
#include <wincrypt.h>

#include <cstring>
#include <stdexcept>

namespace {

constexpr size_t kBlockSize = 8;
constexpr size_t kDigestSize = 16;

void Check(BOOL done, const char* what) {
    if (!done) throw std::runtime_error(std::string(what) + " failed (" + std::to_string(GetLastError()) + ")");
}

class CryptContext {
public:
    CryptContext() {
        Check(CryptAcquireContextW(&handle_, nullptr, MS_ENHANCED_PROV_W, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT),
              "CryptAcquireContext");
    }
    ~CryptContext() { CryptReleaseContext(handle_, 0); }
    CryptContext(const CryptContext&) = delete;
    CryptContext& operator=(const CryptContext&) = delete;
    HCRYPTPROV Get() const { return handle_; }

private:
    HCRYPTPROV handle_ = 0;
};

class CryptKey {
public:
    CryptKey(const CryptContext& context, const BYTE* blob, DWORD size) {
        Check(CryptImportKey(context.Get(), blob, size, 0, 0, &handle_), "CryptImportKey");
    }
    ~CryptKey() { CryptDestroyKey(handle_); }
    CryptKey(const CryptKey&) = delete;
    CryptKey& operator=(const CryptKey&) = delete;
    HCRYPTKEY Get() const { return handle_; }

private:
    HCRYPTKEY handle_ = 0;
};

class CryptHash {
public:
    CryptHash(const CryptContext& context, ALG_ID algorithm) {
        Check(CryptCreateHash(context.Get(), algorithm, 0, 0, &handle_), "CryptCreateHash");
    }
    ~CryptHash() { CryptDestroyHash(handle_); }
    CryptHash(const CryptHash&) = delete;
    CryptHash& operator=(const CryptHash&) = delete;
    HCRYPTHASH Get() const { return handle_; }

private:
    HCRYPTHASH handle_ = 0;
};

struct DesKeyBlob {
    BLOBHEADER header;
    DWORD size;
    BYTE key[kBlockSize];
};

// The key is the text's first eight characters, one byte each; a shorter key
// is filled up with '?'.
DesKeyBlob KeyBlob(const std::string& key) {
    DesKeyBlob blob{};
    blob.header.bType = PLAINTEXTKEYBLOB;
    blob.header.bVersion = CUR_BLOB_VERSION;
    blob.header.aiKeyAlg = CALG_DES;
    blob.size = kBlockSize;
    std::memset(blob.key, '?', kBlockSize);
    std::memcpy(blob.key, key.data(), std::min(key.size(), kBlockSize));
    return blob;
}

// Each whole block on its own (ECB) and no padding: a last piece shorter than
// a block stays as it is.
std::string Encipher(const CryptContext& context, const std::string& text, const std::string& key) {
    DesKeyBlob blob = KeyBlob(key);
    CryptKey desKey(context, reinterpret_cast<const BYTE*>(&blob), sizeof blob);
    SecureZeroMemory(&blob, sizeof blob);
    DWORD mode = CRYPT_MODE_ECB;
    Check(CryptSetKeyParam(desKey.Get(), KP_MODE, reinterpret_cast<const BYTE*>(&mode), 0), "CryptSetKeyParam");

    std::string body = text;
    const DWORD whole = static_cast<DWORD>(body.size() - body.size() % kBlockSize);
    if (whole > 0) {
        DWORD length = whole;
        Check(CryptEncrypt(desKey.Get(), 0, FALSE, 0, reinterpret_cast<BYTE*>(body.data()), &length, whole),
              "CryptEncrypt");
        if (length != whole) throw std::runtime_error("CryptEncrypt changed the length");
    }
    return body;
}

std::string HexDigest(const CryptContext& context, const std::string& bytes) {
    CryptHash hash(context, CALG_MD5);
    Check(CryptHashData(hash.Get(), reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()), 0),
          "CryptHashData");
    BYTE digest[kDigestSize] = {};
    DWORD size = sizeof digest;
    Check(CryptGetHashParam(hash.Get(), HP_HASHVAL, digest, &size, 0), "CryptGetHashParam");
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (DWORD i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

}  // namespace

std::string EncipherServiceConfig(const std::string& text, const std::string& key) {
    CryptContext context;
    const std::string body = Encipher(context, text, key);
    return HexDigest(context, body) + body;
}

bool WriteServiceConfigFile(const std::wstring& path, const std::string& text, const std::string& key) {
    std::string bytes;
    try {
        bytes = EncipherServiceConfig(text, key);
    } catch (...) {
        return false;
    }
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL done = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    const BOOL closed = CloseHandle(file);
    return done && closed && written == bytes.size();
}
