#include <gtest/gtest.h>

#include "frame/ServiceConfig.h"
#include "host/configtool/ConfigWriter.h"

using namespace config_result;

TEST(ServiceConfig, Md5KnownAnswersOfRfc1321) {
    const std::pair<const char*, const char*> suite[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [text, digest] : suite) EXPECT_EQ(Md5UpperHex(text), digest) << text;
}

TEST(ServiceConfig, DesEcbKnownAnswerOfFips81) {
    const std::string key("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8);
    const std::string cipher("\x3F\xA4\x0E\x8A\x98\x4D\x48\x15\x6A\x27\x17\x87\xAB\x88\x83\xF9"
                             "\x89\x3D\x51\xEC\x4B\x56\x3B\x53",
                             24);
    std::string plain;
    ASSERT_TRUE(DesEcbDecipher(cipher, key, plain));
    EXPECT_EQ(plain, "Now is the time for all ");
    // Every block stands alone: the last block deciphers the same without the others.
    ASSERT_TRUE(DesEcbDecipher(cipher.substr(16), key, plain));
    EXPECT_EQ(plain, "for all ");
    EXPECT_EQ(EncipherServiceConfig("Now is the time for all ", key).substr(32), cipher);
}

TEST(ServiceConfig, KeyIsTheFirstEightCharactersPaddedWithQuestionMarks) {
    EXPECT_EQ(DesKeyBytes(""), "????????");
    EXPECT_EQ(DesKeyBytes("abc"), "abc?????");
    EXPECT_EQ(DesKeyBytes("KestralDemo-14"), "KestralD");

    const std::string file = EncipherServiceConfig("[Services]\r\nA=1\r\n", "abc?????");
    std::string text;
    EXPECT_EQ(DecryptServiceConfig(file, "abc", text), Ok);
    EXPECT_EQ(text, "[Services]\r\nA=1\r\n");
    EXPECT_EQ(DecryptServiceConfig(EncipherServiceConfig("0123456789", "KestralD"), "KestralDemo-14", text), Ok);
    EXPECT_EQ(text, "0123456789");
}

TEST(ServiceConfig, FileOfTheDigestOfNothingAlone) {
    std::string text = "left over";
    EXPECT_EQ(DecryptServiceConfig("D41D8CD98F00B204E9800998ECF8427E", "k", text), Ok);
    EXPECT_EQ(text, "");
    EXPECT_EQ(DecryptServiceConfig("d41d8cd98f00b204e9800998ecf8427e", "k", text), DigestMismatch);
}

TEST(ServiceConfig, ShortTailStaysAsItIs) {
    const std::string key = "key12345";
    const std::string body = EncipherServiceConfig("ABCDEFGH", key).substr(32) + "tail!";
    ASSERT_EQ(body.size(), 13u);
    std::string text;
    ASSERT_EQ(DecryptServiceConfig(Md5UpperHex(body) + body, key, text), Ok);
    EXPECT_EQ(text, "ABCDEFGHtail!");
}

TEST(ServiceConfig, BadFilesGiveTheirCodeAndNoText) {
    const std::string good = EncipherServiceConfig("configuration text of some length", "key12345");
    std::string binary;
    for (int i = 0; i < 300; ++i) binary += static_cast<char>(i * 37);
    const std::string cases[] = {
        "",                                  // empty
        "D41D8CD98F",                        // shorter than the digest
        binary,                              // not a configuration file at all
        good.substr(0, good.size() - 3),     // cut inside a block
        good.substr(0, 31),                  // cut inside the digest
        std::string(30 * 1024 * 1024, 'x'), // very large
    };
    for (const std::string& content : cases) {
        std::string text = "left over";
        EXPECT_EQ(DecryptServiceConfig(content, "key12345", text), DigestMismatch) << content.size();
        EXPECT_EQ(text, "");
    }
}

TEST(ServiceConfig, LargeFileDeciphersWhole) {
    std::string config;
    while (config.size() < 4 * 1024 * 1024) config += "Service=Value;0123456789\r\n";
    config += "end";
    std::string text;
    ASSERT_EQ(DecryptServiceConfig(EncipherServiceConfig(config, "key12345"), "key12345", text), Ok);
    EXPECT_EQ(text, config);
}
