// The project file is written under a temporary name in its own folder and renamed over the
// old file only when every byte is out, so a failed write never leaves a half-converted
// project where the user's file was.
#include "project_writer.h"

#include <cstdio>

#include "prx_file.h"
#include "results.h"
#include "staged_output.h"

int write_new_project(ConvertRun& run)
{
    const std::vector<std::uint8_t> bytes = StoreProjectFile(run.project);
    StagedOutput output(run.project_path);
    bool written = output.open() && output.write(bytes) &&
                   output.commit() == StagedOutput::Commit::Done;
    return written ? kConverted : kCantWriteFile;
}
