/*
 * Checks hashes against known digests, and checks that hex and Base64 give back the bytes they
 * were made from and refuse malformed text.
 */
#include "engine/crypto/crypto.h"

#include <gmock/gmock.h>

namespace engine::crypto {
namespace {

TEST(Crypto, PublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, EncodingsRoundTripAndRefuseOtherText) {
    // The explicit lengths keep the zero byte at the end, which a plain C string would lose.
    for (const std::string& data :
         {std::string(), std::string("a"), std::string("ab\0", 3), std::string("\xff\0", 2)}) {
        EXPECT_EQ(FromBase64(ToBase64(data)), data);
        EXPECT_EQ(FromHex(ToHex(data)), data);
    }
    // Line breaks are skipped, which leaves "YWI=".
    EXPECT_EQ(FromBase64("YW\r\nI=\n"), "ab");
    for (const char* text : {"YWI", "Y=I=", "====", "=", "YW*=", "YWJj----"}) {
        EXPECT_FALSE(FromBase64(text)) << text;
    }
    EXPECT_FALSE(FromHex("abc"));
    EXPECT_FALSE(FromHex("zz"));
}

}  // namespace
}  // namespace engine::crypto
