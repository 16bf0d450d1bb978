// The fixture's way through the whole compile. Kept apart from the rest of the fixture: a
// test that compiles a unit links the parser and with it every generator, while a test of one
// generator links only what that generator needs.
#include "compile_fixture.h"

#include "compile.h"
#include "kernel/tool_entry.h"

int CompileFixture::compile(std::string_view text)
{
    write_source(text);
    return kernel::run_entry<CompileRun>(record_, &errors, &warnings, ::compile);
}
