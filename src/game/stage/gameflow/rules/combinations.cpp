// Specials that touch: which they are, what they make together, and which of them fly into the combination.
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {

using namespace flow;

namespace {

// These values index kPairs directly, so its rows and columns must follow the order of the enum,
// from NO to SM. H with B gives CB, and M with V gives MC. The row and column of NO return the
// other kind unchanged.
constexpr auto NO = eSpecialMatchType_NONE;
constexpr auto H = eSpecialMatchType_HORIZON;
constexpr auto V = eSpecialMatchType_VERTICAL;
constexpr auto B = eSpecialMatchType_BOMB;
constexpr auto M = eSpecialMatchType_MIRRORBALL;
constexpr auto C = eSpecialMatchType_CROSS;
constexpr auto CB = eSpecialMatchType_CROSSBOMB;
constexpr auto BB = eSpecialMatchType_BIGBOMB;
constexpr auto MC = eSpecialMatchType_MIRRORCROSS;
constexpr auto MB = eSpecialMatchType_MIRRORBOMB;
constexpr auto SM = eSpecialMatchType_SUPERMIRROR;

// clang-format off
constexpr eSpecialMatchType kPairs[SM + 1][SM + 1] = {
    {NO, H,  V,  B,  M,  C,  CB, BB, MC, MB, SM},
    {H,  C,  C,  CB, MC, C,  CB, BB, MC, MB, SM},
    {V,  C,  C,  CB, MC, C,  CB, BB, MC, MB, SM},
    {B,  CB, CB, BB, MB, C,  CB, BB, MC, MB, SM},
    {M,  MC, MC, MB, SM, MC, MB, MB, SM, SM, SM},
    {C,  C,  C,  CB, MC, C,  CB, BB, MC, MB, SM},
    {CB, CB, CB, CB, MB, CB, CB, CB, MB, MB, SM},
    {BB, BB, BB, BB, MB, BB, BB, BB, MB, MB, SM},
    {MC, MC, MC, MB, SM, MC, MB, MB, SM, SM, SM},
    {MB, MB, MB, MB, SM, MB, MB, MB, SM, SM, SM},
    {SM, SM, SM, SM, SM, SM, SM, SM, SM, SM, SM},
};
// clang-format on

// What a combination is made of, where H stands for either rocket.
struct Recipe {
    eSpecialMatchType kind;
    // GetCombineInfo fills the partners in this order, so for CB the bomb comes before the rocket.
    std::array<eSpecialMatchType, 2> partners;
};

// NO and the single specials have no recipe, which is how GetCombineInfo tells that there is
// nothing to combine.
constexpr Recipe kRecipes[] = {{C, {H, H}}, {CB, {B, H}}, {BB, {B, B}}, {MC, {M, H}}, {MB, {M, B}}, {SM, {M, M}}};

// The offset at which a partner stands, and the direction that leads away from it. A partner on
// the right, at dx 1, sends the special left. The place of a rule in kSides is also its index in
// bDirecOn, so the two orders must stay the same.
struct SideRule {
    int dx;
    int dy;
    eSpeicalCombineEffectDirection away;
};

// By FrizoSpecialEffetInfo::Side.
constexpr std::array<SideRule, 4> kSides = {{{1, 0, eSpeicalCombineEffectDirection_Left},
                                             {-1, 0, eSpeicalCombineEffectDirection_Right},
                                             {0, -1, eSpeicalCombineEffectDirection_Down},
                                             {0, 1, eSpeicalCombineEffectDirection_Up}}};

// No block counts as NO, so callers can pass on the result of a cell query without a check.
eSpecialMatchType KindOf(const FrizoBlockBase* block) {
    return block ? FrizoGameStageManager::GetMatchTypeWithSpecial(block->blockInfo.special) : NO;
}

// Marks at most one side, the one where the other cell stands, and returns false if it is not a
// direct neighbour. The check for null matters: a null cell would otherwise match a side on which
// there is no neighbour.
bool MarkSide(FrizoSpecialEffetInfo& info, Handle<FrizoCell> other) {
    for (size_t side = 0; side < kSides.size(); ++side) {
        if (other && info.bCell->GetNearCell(kSides[side].dx, kSides[side].dy) == other) {
            info.bDirecOn[side] = true;
            return true;
        }
    }
    return false;
}

}  // namespace

bool FrizoGameStageManager::IsSpecialBlock(Handle<FrizoCell> cell) const {
    const FrizoBlockBase* const block = FreeBlockIn(cell);
    return block && block->blockInfo.IsSpecial();
}

// Asks about the neighbours only, not about what the cell itself holds. A caged cell gets no for
// an answer, and so does every cell during eState_SUCCESS.
bool FrizoGameStageManager::CheckNearSpecialCel(Handle<FrizoCell> cell) const {
    if (cell->IsCaged() || FrizoGameManager::I()->eGameState == eState_SUCCESS) {
        return false;
    }
    return std::ranges::any_of(cell->Neighbours(),
                               [](Handle<FrizoCell> neighbour) { return HasSpecial(FreeBlockIn(neighbour)); });
}

// Follows specials from neighbour to neighbour, so in a row of three the first one reaches the
// third through the second. The start cell is in the list whatever it holds, which means that the
// list is never empty and that its first entry may be no special.
CellList FrizoGameStageManager::GetNearSpecialCell(Handle<FrizoCell> cell) const {
    CellList specials = {cell};
    // Goes by index because the list grows during the walk. Looking up each neighbour in the whole
    // list keeps out duplicates and brings the loop to an end.
    for (size_t next = 0; next < specials.size(); ++next) {
        for (const Handle<FrizoCell> neighbour : specials[next]->Neighbours()) {
            if (HasSpecial(FreeBlockIn(neighbour)) && std::ranges::find(specials, neighbour) == specials.end()) {
                specials.push_back(neighbour);
            }
        }
    }
    return specials;
}

eSpecialMatchType FrizoGameStageManager::GetMatchTypeWithSpecial(eSpecial special) {
    switch (special) {
        case eSpecial_VERTICAL:
            return V;
        case eSpecial_HORIZONTAL:
            return H;
        case eSpecial_BOMB:
            return B;
        case eSpecial_MIRRORBALL:
            return M;
        default:
            return NO;
    }
}

eSpecialMatchType FrizoGameStageManager::CheckSpecialMatchType(eSpecialMatchType t1, eSpecialMatchType t2) {
    return kPairs[t1][t2];
}

// Tries every pair in the connected set, even two that do not touch each other, and keeps the
// strongest result. A rocket, a bomb and a mirror ball in a row give CB, MC and MB, so the answer
// is MB. Comparing with std::max relies on the enum running from weakest to strongest.
eSpecialMatchType FrizoGameStageManager::GetSpecialMatchType(Handle<FrizoCell> cell) const {
    if (!BlockIn(cell)) {
        return NO;
    }
    // Starting from the cell's own kind gives a special without partners its answer, as there is
    // no pair to try: a lone bomb returns B.
    eSpecialMatchType strongest = KindOf(BlockIn(cell));
    const CellList specials = GetNearSpecialCell(cell);
    for (size_t i = 0; i < specials.size(); ++i) {
        for (size_t j = i + 1; j < specials.size(); ++j) {
            const auto pair = CheckSpecialMatchType(KindOf(BlockIn(specials[i])), KindOf(BlockIn(specials[j])));
            strongest = std::max(strongest, pair);
        }
    }
    return strongest;
}

// Yields a record with one side marked, or nothing if the two cells are not direct neighbours. The
// position and direction keep their defaults; GetNearSpecialCellEffectInfo fills them in its own
// records.
std::optional<FrizoSpecialEffetInfo> FrizoGameStageManager::CheckFrizoSpecialEffetInfo(Handle<FrizoCell> cell,
                                                                                       Handle<FrizoCell> nearCell) {
    FrizoSpecialEffetInfo info{.bCell = cell};
    return MarkSide(info, nearCell) ? std::optional(info) : std::nullopt;
}

// A special moves away from its only partner, or away from its only free side.
eSpeicalCombineEffectDirection FrizoGameStageManager::GetSpeicalCombineEffectDirection(
    const FrizoSpecialEffetInfo& info) {
    const auto partners = std::ranges::count(info.bDirecOn, true);
    // With no partner, two or four, no single side stands out, so the special gets no direction.
    if (partners != 1 && partners != 3) {
        return eSpeicalCombineEffectDirection_None;
    }
    // Searches for the odd side out: the marked one when there is one partner, the unmarked one
    // when there are three. With only the left side free, the special moves right.
    return kSides[std::ranges::find(info.bDirecOn, partners == 1) - info.bDirecOn.begin()].away;
}

std::vector<FrizoSpecialEffetInfo> FrizoGameStageManager::GetNearSpecialCellEffectInfo(Handle<FrizoCell> cell) const {
    const CellList specials = GetNearSpecialCell(cell);
    std::vector<FrizoSpecialEffetInfo> records;
    for (const Handle<FrizoCell> special : specials) {
        FrizoSpecialEffetInfo info{.bCell = special, .vOriPos = special->GetNode().position};
        for (const Handle<FrizoCell> other : specials) {
            if (const auto side = CheckFrizoSpecialEffetInfo(special, other)) {
                // Each call knows a single side, so the sides are merged with a logical or. Plain
                // assignment would keep only the last partner found.
                std::ranges::transform(info.bDirecOn, side->bDirecOn, info.bDirecOn.begin(), std::logical_or());
            }
        }
        // Has to wait until all partners are merged, since the direction depends on how many sides
        // are marked.
        info.eType = GetSpeicalCombineEffectDirection(info);
        records.push_back(info);
    }
    return records;
}

std::vector<FrizoSpecialEffetInfo> FrizoGameStageManager::GetCombineInfo(
    const std::vector<FrizoSpecialEffetInfo>& specials) const {
    // The first record stands for the whole set. An empty list becomes NO, finds no recipe and
    // returns an empty result.
    const eSpecialMatchType kind = specials.empty() ? NO : GetSpecialMatchType(specials.front().bCell);
    const Recipe* const recipe = std::ranges::find(kRecipes, kind, &Recipe::kind);
    if (recipe == std::end(kRecipes)) {
        return {};
    }
    std::vector<FrizoSpecialEffetInfo> partners;
    for (const eSpecialMatchType wanted : recipe->partners) {
        const auto partner = std::ranges::find_if(specials, [&](const FrizoSpecialEffetInfo& info) {
            const eSpecialMatchType own = KindOf(OpenBlockIn(info.bCell));
            // Keeps one special from filling both places. For two bombs, the first place takes the
            // first bomb and the second place has to pass over it.
            const bool taken = !partners.empty() && partners.front().bCell == info.bCell;
            // Recipes name only H, so a vertical rocket is compared as a horizontal one; two
            // vertical rockets thus fill the recipe for C.
            return !taken && (own == V ? H : own) == wanted;
        });
        // A place that no special fits is left out, so callers may get fewer than two partners.
        if (partner != specials.end()) {
            partners.push_back(*partner);
        }
    }
    return partners;
}

}  // namespace frizo
