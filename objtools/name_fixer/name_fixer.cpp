// The name fixer's steps: check the arguments, open, copy record by record, put the copy in
// place.
#include "name_fixer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "name_fix_run.h"
#include "name_rule.h"
#include "record_rewriter.h"
#include "regular_input.h"

namespace {

// Fails the run with `reason`, said before "Failed!".
bool fail(NameFixRun& run, std::string reason)
{
    run.failure = std::move(reason);
    return false;
}

// The reason of an errno value; a stream's error flag alone (no errno) is an input/output
// error.
std::string reason_of(int error)
{
    return std::strerror(error != 0 ? error : EIO);
}

bool open_files(NameFixRun& run)
{
    run.input.reset(open_file_input(run.input_name));
    if (!run.input) {
        int error = errno;
        return fail(run, "Can't open " + run.input_name + ": " +
                             input_refusal(run.input_name).value_or(reason_of(error)));
    }
    run.output.emplace(run.output_name);
    if (!run.output->open())
        return fail(run, "Can't write " + run.output_name + ": " + run.output->failure());
    return true;
}

void write_record(NameFixRun& run, const NameRule& rule)
{
    std::optional<std::vector<uint8_t>> rewritten = rewrite_record(run.record, rule);
    const std::vector<uint8_t>& bytes = rewritten ? *rewritten : run.record.raw;
    run.output->write(bytes);  // a failed write makes the copy fail when it is put in place
}

// Copies every record; true when the input ends exactly at a record boundary and the copy is
// in place. Records after a module end are copied the same way.
bool copy_records(NameFixRun& run)
{
    errno = 0;
    RecordStatus status = read_record(run.input.get(), run.record);
    if (std::ferror(run.input.get()))
        return fail(run, "Can't read " + run.input_name + ": " + reason_of(errno));
    // An absolute file begins with its module header.
    if (status == RecordStatus::End || run.record.type != REC_MODULE_HEADER)
        return fail(run, run.input_name +
                             " is no absolute file: it does not begin with a module header");
    const NameRule rule = fixed_name;
    while (status != RecordStatus::End) {
        if (status == RecordStatus::Truncated)
            return fail(run, run.input_name + " ends inside a record");
        write_record(run, rule);  // checksums are not judged: a record is copied as it stands
        status = read_record(run.input.get(), run.record);
    }
    if (std::ferror(run.input.get()))  // a failing read is not the end of the file
        return fail(run, "Can't read " + run.input_name + ": " + reason_of(errno));
    if (!close_input(run.input))
        return fail(run, "Can't read " + run.input_name + ": " + reason_of(errno));
    if (run.output->commit() != StagedOutput::Commit::Done)
        return fail(run, "Can't write " + run.output_name + ": " + run.output->failure());
    return true;
}

bool fix_names(NameFixRun& run)
{
    try {
        return open_files(run) && copy_records(run);
    } catch (const std::bad_alloc&) {
        say(name_fix_text::kMemoryError);
        return false;
    }
}

}  // namespace

void say(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int run_name_fixer(int argc, char** argv)
{
    if ((argc != 2 && argc != 3) || !argv || !argv[1] || (argc == 3 && !argv[2])) {
        say(name_fix_text::kWrongParameters);
        return 0;
    }
    std::error_code ignored;
    if (!std::filesystem::exists(argv[1], ignored)) {
        say(std::string(argv[1]) + ":" + std::string(name_fix_text::kFileMissing));
        return 0;
    }
    NameFixRun run(argv[1], argc == 3 ? argv[2] : kDefaultOutput);
    bool done = fix_names(run);
    if (!done && !run.failure.empty())
        say(run.failure);
    say(done ? name_fix_text::kSuccess : name_fix_text::kFailed);
    return done ? 1 : 0;
}
