// The fixture's record and its two ways through a source.
#include "compile_fixture.h"

#include "compile.h"
#include "kernel/tool_entry.h"
#include "scan/scanner.h"

CompileFixture::CompileFixture()
{
    asm_ = (dir / "a.asm").string();
    debug_ = (dir / "a.dbg").string();
    record_.msgOut = capture_msg_out;
    record_.update = capture_update;
    record_.asmFile = asm_.c_str();
    record_.debugFile = debug_.c_str();
    record_.maxErrors = 25;
    record_.maxWarnings = 100;
    // The small code model and the medium data model, where near and far pointers both exist.
    record_.genCodeModel = 2;
    record_.genDataModel = 3;
}

std::string CompileFixture::write_source(std::string_view text, std::string_view name)
{
    source_ = dir.write_text(name, text);
    record_.sourceFile = source_.c_str();
    return source_;
}

CompileRun& CompileFixture::open(std::string_view text)
{
    write_source(text);
    run_ = std::make_unique<CompileRun>(record_);
    run_->source_name = source_;
    open_source(*run_, source_);
    lex_reset(*run_);
    run_->diagnostics.scanning = true;
    return *run_;
}

std::vector<ScannedToken> CompileFixture::scan()
{
    std::vector<ScannedToken> tokens;
    try {
        while (int kind = scan_token(*run_))
            tokens.push_back({kind, run_->scanner.token.text});
    } catch (const kernel::FatalStop&) {
        stopped = true;
    }
    return tokens;
}
