/*
 * Gathers small helpers: a text cipher, random draws, rounding, angles, digits, title case, pixel
 * scaling, layer changes and document files. Encrypt and Decrypt mirror each other and need the
 * same key. The one value kept between calls here is the running number behind GetNumber, held in
 * a Service. Some helpers lean on others: ContAngle takes its side from AngleDir, and
 * WriteStringToFile starts from what ReadStringFromFile returns.
 */
#include "game/foundation/util.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/type_name.h"
#include "engine/crypto/crypto.h"
#include "engine/draw/label.h"
#include "engine/motion/path.h"
#include "engine/storage/files.h"
#include "game/foundation/save/io_util.h"

namespace frizo {
namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();
constexpr Vec3 kWorldUp = {0, 1, 0};

struct RollingCounter : Service {
    int number = Random::Range(0, kLargestInt);
};

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

std::string Util::Encrypt(std::string_view data, std::string_view key) {
    // MD5 gives 16 bytes whatever the key's length, which is the size of two DES keys. Base64 then
    // turns the result into plain text.
    return crypto::ToBase64(crypto::Encrypt(crypto::Cipher::TwoKeyTripleDesEcb, data, crypto::Md5(key)));
}

// The backslash and n must go before the Base64 is read, since n is itself a Base64 character and
// would change the bytes.
std::optional<std::string> Util::Decrypt(std::string_view data, std::string_view key) {
    // Some files carry their line breaks as a backslash and an n.
    const std::optional<std::string> bytes = crypto::FromBase64(ReplaceAll(data, "\\n", ""));
    if (!bytes) {
        return std::nullopt;
    }
    return crypto::Decrypt(crypto::Cipher::TwoKeyTripleDesEcb, *bytes, crypto::Md5(key));
}

float Util::GetPercent() {
    return static_cast<float>(Random::Range(0, 100000)) * 0.001f;
}

int Util::RandomMinMax(int min, int max) {
    // For ints Range leaves out its upper end, hence the + 1. The largest int is passed as it is,
    // because adding to it would overflow.
    return Random::Range(min, max == kLargestInt ? max : max + 1);
}

float Util::RandomMinMax(float min, float max) {
    return Random::Range(min, max + 1);
}

int Util::GetNumber() {
    int& number = Use<RollingCounter>().number;
    // Hands out the present number and stores the next. After 2147483647 comes 0, since one more
    // would overflow.
    return std::exchange(number, number == kLargestInt ? 0 : number + 1);
}

float Util::Round(float value, int digits) {
    // 1.25 with one digit becomes 12.5, goes to the even 12 and comes back as 1.2. A negative
    // digit count rounds to tens or hundreds.
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

float Util::GetWaveMotion(float amplitude, float frequency, float t) {
    return std::cos(frequency * t * std::numbers::pi_v<float>) * amplitude;
}

float Util::T(float scale) {
    return static_cast<float>(std::abs(std::sin(Time::Now() * scale)));
}

Vec2 Util::GetSplineCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return CatmullRom(p0, p1, p2, p3, t);
}

float Util::ContAngle(Vec3 forward, Vec3 target) {
    const Vec3 normal = Cross(forward, target);
    // The cross product's length and the dot product give 0 to 180 without a side, and AngleDir
    // supplies the side. From +z to +x is 90, from +z to -x is 360 - 90 = 270. The fmod turns a
    // 360 that comes from rounding into 0.
    const float angle = std::atan2(std::sqrt(Dot(normal, normal)), Dot(forward, target)) / kRadiansPerDegree;
    return AngleDir(forward, target, kWorldUp) < 0 ? std::fmod(360 - angle, 360.0f) : angle;
}

int Util::AngleDir(Vec3 forward, Vec3 target, Vec3 up) {
    const float along = Dot(Cross(forward, target), up);
    return (along > 0) - (along < 0);
}

int Util::GetCipher(int64_t number) {
    return number < 10 ? 1 : 1 + GetCipher(number / 10);
}

int Util::GetCipherNum(int64_t number, int position) {
    if (number <= 0) {
        return 0;
    }
    // Drops one digit per step: 1234 at position 2 becomes 123 at position 1, which gives 3. A
    // position past the front digit ends at 0.
    return position <= 1 ? static_cast<int>(number % 10) : GetCipherNum(number / 10, position - 1);
}

std::string Util::GetFieldTypeName(const std::type_info& type) {
    return TypeName(type);
}

std::string Util::GetName(std::string_view expression) {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // kept.
    return std::string(expression.substr(expression.find_last_of(".>:") + 1));
}

Vec2 Util::GetStringSize(std::string text, Font font, float fontSize) {
    Node ruler("Ruler");
    Label& label = ruler.AddComponent<Label>();
    label.font = font;
    label.fontSize = fontSize;
    label.SetText(std::move(text));
    return label.NaturalSize();
}

DateTime Util::ToDateTime(std::string_view text) {
    const std::string uniform = ReplaceAll(ReplaceAll(Trim(text), "/", "-"), "T", " ");
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        if (const std::optional<DateTime> time = DateTime::Parse(uniform, pattern)) {
            return *time;
        }
    }
    return DateTime::Min();
}

std::string Util::ByteToString(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> Util::StringToByte(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Util::ToTitleCase(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words) {
        const std::string initial = FirstCharacters(word, 1);
        // A word already in capitals stays as it is, so "hELLO NASA" gives "Hello NASA".
        const bool isAcronym = word == ToUpper(word);
        if (!isAcronym) {
            word = ToUpper(initial) + ToLower(word.erase(0, initial.size()));
        }
    }
    return Join(words, " ");
}

std::string Util::ToTitleCase(std::string_view text, const std::vector<std::string>& separators) {
    if (separators.empty()) {
        return ToTitleCase(text);
    }
    const std::vector<std::string> others(separators.begin() + 1, separators.end());
    std::string joined;
    // "new_game-mode" with "_" and "-" is split at "_" first, each part goes down with "-" alone,
    // and the result is "NewGameMode".
    for (const std::string& part : Split(text, separators.front())) {
        joined += ToTitleCase(part, others);
    }
    return joined;
}

std::string Util::ToTitleCase(std::string_view text, std::string_view separator) {
    return ToTitleCase(text, std::vector{std::string(separator)});
}

std::vector<Color> Util::ResizeTexture(std::span<const Color> pixels, int oldWidth, int oldHeight, int newWidth,
                                       int newHeight) {
    std::vector<Color> resized;
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // The division by newHeight must come before the multiplication by oldWidth, as it
            // picks a whole row. From 4x4 to 2x2, x = y = 1 reads pixel 2 * 4 + 2 = 10.
            resized.push_back(pixels[oldHeight * y / newHeight * oldWidth + oldWidth * x / newWidth]);
        }
    }
    return resized;
}

void Util::SetLayerRecursively(Node& node, std::string_view layer) {
    for (const Handle<Sorted>& sorted : node.GetComponentsInChildren<Sorted>(Inactive::Include)) {
        sorted->SetLayer(layer);
    }
}

void Util::SetLayerRecursively(Node& node, std::string_view match, std::string_view layer) {
    for (const Handle<Sorted>& sorted : node.GetComponentsInChildren<Sorted>(Inactive::Include)) {
        if (sorted->LayerName() == match) {
            sorted->SetLayer(layer);
        }
    }
}

std::filesystem::path Util::PathForDocumentsFile(std::string_view fileName) {
    return FrizoIOUtil::pathForDocumentsFile(fileName);
}

void Util::WriteStringToFile(std::string_view text, std::string_view fileName) {
    FrizoIOUtil::writeStringToFile(ReadStringFromFile(fileName).append(text), fileName);
}

std::string Util::ReadStringFromFile(std::string_view fileName) {
    return ReadFile(PathForDocumentsFile(fileName)).value_or("");
}

}  // namespace frizo
