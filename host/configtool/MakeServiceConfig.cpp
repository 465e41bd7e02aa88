// MakeServiceConfig <text-file> <key> <output-file>: enciphers a service
// configuration text into the file the module reads.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "host/configtool/ConfigWriter.h"

namespace {

bool ReadBytes(const char* path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The command line arrives in the system code page; the file name is opened wide.
std::wstring WidePath(const char* path) {
    const int count = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(count > 0 ? count : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), count);
    wide.resize(wide.size() - 1);
    return wide;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "MakeServiceConfig: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) return Fail("usage: MakeServiceConfig <text-file> <key> <output-file>");
        std::string text;
        if (!ReadBytes(argv[1], text)) return Fail(std::string("cannot read ") + argv[1]);
        if (!WriteServiceConfigFile(WidePath(argv[3]), text, argv[2]))
            return Fail(std::string("cannot write ") + argv[3]);
        return 0;
    } catch (const std::exception& error) {
        return Fail(error.what());
    } catch (...) {
        return Fail("unexpected failure");
    }
}
