/*
 * Checks object pools, popup and background templates, and asset bundles against a small content
 * folder written for each test. The fixture's runtime reads that folder, and tests which need the
 * managers spawn them first, since the pool is reached through a static accessor. The bundle
 * register is static as well, so its tests set up the state they rely on. Downloads are tried
 * offline, which leaves the cache as the only source that can answer.
 */
#include "engine/draw/panel.h"
#include "engine/storage/files.h"
#include "game/foundation/pools/game_object_manager.h"
#include "game/foundation/resources/asset_bundle_manager.h"
#include "game/foundation/resources/resource_manager.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

// A runtime on a few templates and one bundle of its own.
class SmallContent : public testing::Test {
  protected:
    SmallContent() {
        for (const char* path : {"fx/spark", "fx/big/flash", "Common/Episode/pond", "ui/eOutGamePopUpUIType_TeamChest",
                                 "ui/Team/eOutGamePopUpUIType_Team_Edit"}) {
            WriteFileAtomically(content.Path() / fmt::format("templates/{}.xml", path), "<node/>");
        }
        WriteFileAtomically(content.Path() / "bundles/stage/Levels/One.txt", "first");
        WriteFileAtomically(content.Path() / "bundles/stage/Frame.xml", "<node><Panel/></node>");
        // The language and other tables are linked from the program's real content instead of
        // being written anew like the templates.
        std::filesystem::create_directory_symlink(Runtime::ContentBesideProgram() / "tables",
                                                  content.Path() / "tables");
    }

    static Handle<Node> AddManagers() {
        // Both templates lie in the "fx" folder of one group, but "flash" has a data entry that
        // turns pooling off.
        return Instantiate(Templates::FromText(R"(
            <node>
              <FrizoResourceManager/>
              <FrizoAssetBundleManager/>
              <GameObjectManager objectGroupList="Group"/>
              <GameObjectGroup name="Group" groupName="Effect" folder="fx">
                <objectDataList gameObject="fx/big/flash" pooling="false"/>
              </GameObjectGroup>
            </node>)"));
    }

    static Handle<Node> Take(std::string_view name) { return GameObjectManager::I()->CreateGameObject("Effect", name); }

    // Declared ahead of the runtime, so the folder exists when its path is passed on and is
    // removed only after the runtime has ended.
    TemporaryFolder content;
    Runtime runtime{{.contentDir = content.Path()}};
};

TEST_F(SmallContent, APooledObjectIsFreeWhileItsOwnFlagIsClear) {
    const Handle<Node> managers = AddManagers();
    const Handle<Node> first = Take("spark");
    EXPECT_FALSE(first->IsActive());
    // Taking an object does not reserve it. Until the caller activates it, the next call hands out
    // the same one.
    EXPECT_EQ(Take("spark"), first);

    Node& hidden = managers->CreateChild("Hidden");
    // Under an inactive parent the object is not active in the scene, though its own flag is set.
    // The pool must go by that flag, or it would hand out an object still in use.
    hidden.SetActive(false);
    first->SetParent(hidden);
    first->position = {3, 4};
    first->SetActive(true);
    EXPECT_NE(Take("spark"), first);

    first->SetActive(false);
    EXPECT_EQ(Take("spark"), first);
    // The pool does not reset what it hands out again, so callers have to set the position
    // themselves.
    EXPECT_EQ(first->position, Vec2(3, 4));

    // The pooled object is a child of this node and goes with it. The pool must then give a new
    // one and not the dead handle.
    hidden.Destroy();
    runtime.Step();
    EXPECT_TRUE(Take("spark"));
}

TEST_F(SmallContent, ATemplateThatIsNotPooledIsCopiedEachTime) {
    AddManagers();
    const Handle<Node> first = Take("flash");
    EXPECT_TRUE(first->IsActive());
    // Switching it off would free a pooled object; this one must still not come back.
    first->SetActive(false);
    EXPECT_NE(Take("flash"), first);
}

TEST_F(SmallContent, UnknownPoolNamesAreCounted) {
    AddManagers();
    EXPECT_FALSE(Take("smoke"));
    EXPECT_FALSE(GameObjectManager::I()->CreateGameObject("Object", "spark"));
    EXPECT_EQ(TakeFailureCount(), 2);
}

TEST_F(SmallContent, AManagerIsFoundAgainAfterItsPredecessorEnds) {
    AddManagers();
    GameObjectManager::I()->GetNode().Destroy();
    // Destruction takes effect in the step, after which the accessor gives null until another
    // manager exists.
    runtime.Step();
    EXPECT_FALSE(GameObjectManager::I());
    const Handle<Node> next = AddManagers();
    EXPECT_EQ(GameObjectManager::I(), next->GetComponent<GameObjectManager>());
}

TEST_F(SmallContent, OnlyTheTeamPopupsLieInTheTeamFolder) {
    EXPECT_TRUE(FrizoResourceManager::LoadPopUpPrefab("ui/", eOutGamePopUpUIType_Team_Edit));
    // The name starts with "Team" too, yet its template lies directly in "ui/", so a test for that
    // prefix alone would look in the wrong folder.
    EXPECT_TRUE(FrizoResourceManager::LoadPopUpPrefab("ui/", eOutGamePopUpUIType_TeamChest));
}

TEST_F(SmallContent, AnEpisodeBackgroundIsANewSortedCopyOrNone) {
    AddManagers();
    FrizoResourceManager& resources = *FrizoResourceManager::Instance();
    const Handle<Node> background = resources.LoadEpisodeBackground("pond", 151, "UI");
    // The "pond" template is a bare node, so the panel with its order and layer has to be added
    // while loading.
    EXPECT_EQ(background->GetComponent<Panel>()->Order(), 151);
    EXPECT_EQ(background->GetComponent<Panel>()->LayerName(), "UI");
    EXPECT_NE(resources.LoadEpisodeBackground("pond", 0, "UI"), background);
    EXPECT_FALSE(resources.LoadEpisodeBackground("desert", 0, "UI"));
}

TEST_F(SmallContent, TheBundleRegisterFollowsTheManifest) {
    using Bundles = FrizoAssetBundleManager;
    const AssetBundleManifest manifest = {{"checkmate", "abc"}};
    EXPECT_THROW(Bundles::InitManifest(nullptr, &manifest), std::invalid_argument);
    Bundles::InitManifestWithLocalNull(&manifest);
    EXPECT_EQ(Bundles::downloadInfoTable.size(), 7u);
    Bundles::InitManifest(&manifest, &manifest);
    // The count falls from 7 to 6, so a new manifest has to rebuild the static table and not just
    // add to it.
    EXPECT_EQ(Bundles::downloadInfoTable.size(), 6u);

    Bundles::GetPatchWWW("checkmate");
    // Asking twice for the same bundle must leave a single entry waiting.
    Bundles::GetPatchWWW("checkmate");
    ASSERT_EQ(Bundles::downloadWaitAssetBundles.size(), 1u);
    EXPECT_THAT(Bundles::downloadWaitAssetBundles.at("checkmate").downloadUrl, testing::EndsWith("A/checkmate"));
    EXPECT_EQ(Bundles::GetAssetBundleHash("checkmate"), "abc");
}

TEST_F(SmallContent, BundleAssetsLoadByShortKeyWhileTheirBundleIsLoaded) {
    using Bundles = FrizoAssetBundleManager;
    AddManagers();
    // Puts the opened bundle straight into the register, so that loading can be tested without a
    // download.
    Bundles::loadedAssetBundles.try_emplace("stage", "stage", Bundle::Open("stage").value());
    // The asset is stored as "Levels/One.txt". Its short key drops folder and extension and
    // ignores case.
    EXPECT_EQ(Bundles::LoadStageTextAsset("ONE"), "first");
    EXPECT_FALSE(Bundles::LoadStageTextAsset("two"));
    EXPECT_TRUE(Bundles::LoadGameObject<Panel>(AssetBundleType::Stage, "frame"));
    // The type has to fit as well: "one" is a text and no node, and "frame" is a node and no text.
    EXPECT_FALSE(Bundles::LoadGameObject(AssetBundleType::Stage, "one"));
    EXPECT_FALSE(Bundles::LoadStageTextAsset("frame"));

    Bundles::AssetBundleUnloadTrue();
    std::vector<std::string> errors;
    Bundles::LoadAsyncAssetFromAssetBundle(AssetBundleType::Stage, "one",
                                           [&errors](const auto* load) { errors.push_back(load->m_DownloadingError); });
    runtime.StepFor(0.1f);
    // A bundle that is not loaded is reported through the callback, exactly once and without a
    // throw.
    EXPECT_THAT(errors, testing::ElementsAre("Not Find AssetBundle"));
}

TEST_F(SmallContent, ADownloadIsAnsweredFromTheCacheOnlyForItsOwnVersion) {
    Web::SetOffline(true);
    const std::string url = "https://localhost/stage";
    // The cache file depends on address and version together, so content kept for "old" must not
    // answer a request for "new".
    WriteFileAtomically(AssetBundleDownPath{url, "old"}.CacheFile(), "kept");
    AssetBundleLoadFromCacheOrDownload cached("stage", url, "old");
    AssetBundleLoadFromCacheOrDownload newer("stage", url, "new");
    cached.Repeat();
    newer.Repeat();
    runtime.StepFor(0.1f);
    EXPECT_EQ(cached.www.value().Response().body, "kept");
    EXPECT_TRUE(newer.www.value().Response().IsNetworkError());
    // A failed download may leave no file behind, as the next request would take it for the cached
    // bundle.
    EXPECT_FALSE(std::filesystem::exists(AssetBundleDownPath{url, "new"}.CacheFile()));
}

}  // namespace
}  // namespace frizo
