// Removing a pipeline's files, and the preprocessor run that only lists what a source includes.
#include "source_steps.h"

#include "files_read_list.h"
#include "output_destination.h"

// Deletes a pipeline's files and finds out, by an extra silent preprocessor run, which files a
// source includes. The errors and warnings of that run are counted in locals and dropped, so the
// source's totals stay as they were.
void remove_file_if_present(const std::string& name)
{
    remove_earlier_output(name);
}

void remove_stale_outputs(const std::string& object, const std::string& listing)
{
    remove_file_if_present(object);
    remove_file_if_present(listing);
}

std::vector<std::string> SourceSteps::included_files(CppFileSetStruct record) const
{
    // The record was passed by value, so these changes do not reach the caller's record.
    record.msgOut = nullptr;
    record.update = nullptr;
    record.cppFlags |= CPP_LIST_FILES_READ;
    const std::string output = record.outputFile ? record.outputFile : "";
    const std::string list = files_read_list_name(output);
    unsigned errors = 0, warnings = 0;
    LoaderReport silent = [](const std::string&) {};
    int result = call_tool_in<PreprocessEntry>(tool_dir_, tool_bindings::kPreprocessor, silent,
                                               record, &errors, &warnings);
    std::vector<std::string> included;
    // The list must be read before it is deleted below; a failed run leaves the result empty.
    if (!is_failure(result))
        included = read_files_read_list(list);
    remove_file_if_present(output);
    remove_file_if_present(list);
    return included;
}
