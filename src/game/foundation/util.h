#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/foundation/const_value.h"
#include "game/foundation/prelude.h"

namespace engine {
enum class Font : int;
}

namespace frizo {

// A direction in space, for the angle helpers of Util. The rest of the game is flat.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

// The file cipher, random draws and small helpers.
class Util {
  public:
    // The cipher of the stage files and the player's line files, as Base64 text. The key is VALUE::SECRET_KEY.
    static std::string Encrypt(std::string_view data, std::string_view key);
    // Nothing when the text is not Base64 or does not decipher.
    static std::optional<std::string> Decrypt(std::string_view data, std::string_view key);

    // From 0 to 99.999, in steps of 0.001.
    static float GetPercent();
    // Both ends are included.
    static int RandomMinMax(int min, int max);
    // Up to `max` + 1, like the other.
    static float RandomMinMax(float min, float max);
    // A number that rises with each call, from a random start.
    static int GetNumber();

    template <class List>
    static void Swap(List& list, int a, int b) {
        std::swap(list.at(a), list.at(b));
    }
    template <class List>
    static void Shuffle(List& list) {
        Random::Shuffle(list);
    }

    // Halves go to the even neighbour.
    static float Round(float value, int digits);
    static float GetWaveMotion(float amplitude, float frequency, float t);
    // A pulse between 0 and 1 over game time.
    static float T(float scale);
    // The Catmull-Rom point between p1 and p2.
    static Vec2 GetSplineCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);
    // Degrees about the y axis, from 0 to below 360.
    static float ContAngle(Vec3 forward, Vec3 target);
    // 1, -1 or 0 as forward x target points along `up`, against it or neither.
    static int AngleDir(Vec3 forward, Vec3 target, Vec3 up);
    // The count of decimal digits, and the digit at a position (1 is the units).
    static int GetCipher(int64_t number);
    static int GetCipherNum(int64_t number, int position);

    static std::string GetFieldTypeName(const std::type_info& type);
    // The member that an expression such as "info.stage->nLevel" reads.
    static std::string GetName(std::string_view expression);
    // In layout units, on one line.
    static Vec2 GetStringSize(std::string text, Font font, float fontSize);
    // DateTime::Min() when the text is no date.
    static DateTime ToDateTime(std::string_view text);
    static std::string ByteToString(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> StringToByte(std::string_view text);
    static std::string ToTitleCase(std::string_view text);
    // Splits at the separators and joins the parts, each in title case, with nothing between them.
    static std::string ToTitleCase(std::string_view text, const std::vector<std::string>& separators);
    static std::string ToTitleCase(std::string_view text, std::string_view separator);

    // Nearest neighbour, row by row.
    static std::vector<Color> ResizeTexture(std::span<const Color> pixels, int oldWidth, int oldHeight, int newWidth,
                                            int newHeight);

    // Gives the layer to everything on or below the node that is drawn or sorted, active or not.
    static void SetLayerRecursively(Node& node, std::string_view layer);
    // The same for what is in the layer `match` now.
    static void SetLayerRecursively(Node& node, std::string_view match, std::string_view layer);

    static std::filesystem::path PathForDocumentsFile(std::string_view fileName);
    // Appends the text and a line break.
    static void WriteStringToFile(std::string_view text, std::string_view fileName);
    // The whole file; empty when there is none.
    static std::string ReadStringFromFile(std::string_view fileName);
};

}  // namespace frizo
