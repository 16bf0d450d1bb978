// Calling mcpp: its output goes to mcpp's memory buffers, which are copied out and released
// again, so that nothing of one run is seen by the next.
#include "mcpp_call.h"

#include <cstdlib>
#include <optional>

extern "C" {
#include <mcpp_lib.h>
}

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// mcpp adds the directories named by the environment variables INCLUDE and CPLUS_INCLUDE to
// every search, even without system directories. The host's environment must not change what
// a source includes, so the variables are hidden while mcpp runs and put back afterwards (the
// library is entered by one thread at a time, and only for the length of that run).
class HiddenVariable {
public:
    explicit HiddenVariable(const char* name) : name_(name)
    {
        if (const char* value = std::getenv(name)) {
            saved_ = value;
            unsetenv(name);
        }
    }
    ~HiddenVariable()
    {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
    }
    HiddenVariable(const HiddenVariable&) = delete;
    HiddenVariable& operator=(const HiddenVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// mcpp does not free a few file names per run (and its include stack after a fatal stop).
// Those blocks belong to the outside library; a sanitizer build's leak check ignores them.
class OutsideAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    OutsideAllocations() { __lsan_disable(); }
    ~OutsideAllocations() { __lsan_enable(); }
#endif
};

std::string buffer_text(OUTDEST destination)
{
    const char* text = mcpp_get_mem_buffer(destination);
    return text ? std::string(text) : std::string();
}

}  // namespace

McppOutput run_mcpp(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words = {"mcpp"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    McppOutput output;
    {
        HiddenVariable include("INCLUDE");
        HiddenVariable cplus_include("CPLUS_INCLUDE");
        [[maybe_unused]] OutsideAllocations outside;
        mcpp_reset_def_out_func();
        mcpp_use_mem_buffers(1);  // frees what a previous run left in the buffers
        mcpp_lib_main(static_cast<int>(words.size()), argv.data());
        output.text = buffer_text(OUT);
        output.diagnostics = buffer_text(ERR);
        // Turning the buffers on again frees them and clears their pointers; turning them off
        // directly would free them but keep the pointers for the next run to free twice.
        mcpp_use_mem_buffers(1);
        mcpp_use_mem_buffers(0);
    }
    return output;
}
