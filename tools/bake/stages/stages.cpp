/*
 * Writes the game's stage files from the source texts. BakeStages copies the block state file
 * unchanged and sends each stage of the other files through CompileStage and EncodeStage. The set
 * of written names is shared by all files, so a number may recur in another series but not within
 * one.
 */
#include <set>

#include "bake/stages/stage_source.h"
#include "bake/steps.h"
#include "engine/crypto/crypto.h"

namespace bake {
namespace {

constexpr std::string_view kBlockStateFile = "BlockState.txt";

// The game's file cipher.
template <class Record>
std::string EncipheredLine(const Record& record) {
    using namespace engine::crypto;
    // Two-key triple DES takes 16 bytes of key, which is just what MD5 gives.
    return ToBase64(Encrypt(Cipher::TwoKeyTripleDesEcb, engine::ToJson(record), Md5(FRIZO_FILE_KEY))) + "\n";
}

}  // namespace

std::string EncodeStage(const frizo::StageFile& file) {
    return engine::ToJson(frizo::FrizoStageDataFileHeader()) + "\n" + EncipheredLine(file.stageInfo) +
           EncipheredLine(file.stageDisposeInfos.values);
}

void BakeStages(Job& job) {
    std::set<std::string> written;
    for (const Path& file : FilesBelow(job.source)) {
        if (file.filename() == kBlockStateFile) {
            job.Write(Path("frizostage") / kBlockStateFile, ReadFile(file));
            continue;
        }
        for (const std::vector<Line>& lines : SplitStages(ReadLines(file))) {
            // The compiling, the test for a repeated number and the writing share one Try for each
            // stage.
            job.Try([&] {
                const CompiledStage stage = CompileStage(lines);
                if (!written.insert(stage.fileName).second) {
                    stage.heading.Fail("there is another stage of this number");
                }
                job.Write(Path(stage.bundle) / stage.fileName, EncodeStage(stage.file));
            });
        }
    }
}

}  // namespace bake
