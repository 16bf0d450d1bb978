// grenlow end to end with the real preprocessor and assembler: a source with an include file
// and a macro becomes an object module and a listing next to it, the intermediate file goes,
// and assembly errors are reported at their source lines and end the run with exit code 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "toolchain.h"

namespace {

const char kBanner[] =
    "KORVANTIS XA ASSEMBLER 3.01\n"
    "Assembles XA assembly sources into relocatable object modules.\n";

const char kDefinitions[] =
    "; Definitions shared by the modules.\n"
    "CONOUT  SFR     7FFH\n"
    "#define BUF_SIZE 4\n"
    "#define PUTC(reg) MOV CONOUT, reg\n";

// Three segments, the include file's SFR, its macro with an argument and its definition, and
// a predefined macro of the default code model.
const char kProgram[] =
    "#include \"defs.inc\"\n"
    "        NAME    PROG\n"
    "        PUBLIC  go\n"
    "        DATASEG\n"
    "buf:    DB      ? BUF_SIZE\n"
    "        ENDS\n"
    "        CODESEG\n"
    "table:  DB      1, 2, 3\n"
    "        ENDS\n"
    "        TEXTSEG\n"
    "go:     MOV     R0L, #'A'       ; it's the first letter\n"
    "        PUTC(R0L)\n"
    "        MOV     buf, R0L\n"
    "#ifdef __CODELARGE__\n"
    "        NOP\n"
    "#endif\n"
    "        RET\n"
    "        ENDS\n"
    "        END\n";

// MOV R0L,#41h; MOV 7FFh,R0L; MOV buf,R0L (buf still 0 before linking); NOP; RET.
const std::vector<uint8_t> kProgramCode = {0x01, 0x02, 0x03,                    // ?CODE
                                           0x91, 0x08, 0x41, 0x86, 0x0F, 0xFF,  // ?TEXT
                                           0x86, 0x08, 0x00, 0x00, 0xD6, 0x80};

class GrenlowAssembly : public ::testing::Test {
protected:
    GrenlowAssembly()
    {
        tools.write("src/defs.inc", kDefinitions);
        tools.write("src/prog.asm", kProgram);
    }

    Toolchain tools;
};

TEST_F(GrenlowAssembly, WritesObjectAndListingNextToTheSourceAndNoIntermediate)
{
    ProgramRun run = tools.grenlow({"/Lprint", "src/prog.asm"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kBanner) +
                           "src/prog.asm...\n"
                           "src/prog.obj - 0 error(s),0 warning(s);\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(tools.entries(), std::vector<std::string>{"src"});
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(tools.path("src")))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"defs.inc", "prog.asm", "prog.lst", "prog.obj"}));

    std::vector<ObjectRecord> records = tools.records("src/prog.obj");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().type, REC_MODULE_HEADER);
    EXPECT_EQ(records.back().type, REC_MODULE_END);
    EXPECT_EQ(segment_names(records), (std::vector<std::string>{"?DATA", "?CODE", "?TEXT"}));
    EXPECT_EQ(content_bytes(records), kProgramCode);
    EXPECT_EQ(records_of_type(records, REC_FIXUP).size(), 1u);  // the address of buf

    std::string listing = tools.text("src/prog.lst");
    // The include file is listed between its banners; the macro's use is listed expanded.
    const std::string include_name = (tools.path("src") / "defs.inc").string();
    EXPECT_NE(listing.find("\n*** INCLUDE FILE: " + include_name + " ***\n"), std::string::npos)
        << listing;
    EXPECT_NE(listing.find("\n*** END OF INCLUDE FILE: " + include_name + " ***\n"),
              std::string::npos);
    EXPECT_NE(listing.find("00000003  860FFF             12             MOV CONOUT, R0L\n"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("00000006  860800       F     13             MOV     buf, R0L\n"),
              std::string::npos);
    EXPECT_NE(listing.find("00000009  00                 15             NOP\n"),
              std::string::npos);
}

TEST_F(GrenlowAssembly, WithoutThePreprocessorTheSameCodeComesFromAPlainSource)
{
    // The source as the preprocessor hands it on, assembled directly by /Anoapp.
    tools.write("plain.asm",
                "CONOUT  SFR     7FFH\n"
                "        NAME    PROG\n"
                "        PUBLIC  go\n"
                "        DATASEG\n"
                "buf:    DB      ? 4\n"
                "        ENDS\n"
                "        CODESEG\n"
                "table:  DB      1, 2, 3\n"
                "        ENDS\n"
                "        TEXTSEG\n"
                "go:     MOV     R0L, #'A'\n"
                "        MOV     CONOUT, R0L\n"
                "        MOV     buf, R0L\n"
                "        NOP\n"
                "        RET\n"
                "        ENDS\n"
                "        END\n");
    ProgramRun run = tools.grenlow({"/Anoapp", "plain.asm"});
    EXPECT_EQ(run.exit_code, 0) << run.out;
    EXPECT_EQ(content_bytes(tools.records("plain.obj")), kProgramCode);
    EXPECT_FALSE(tools.exists("plain.i"));
}

TEST_F(GrenlowAssembly, DefinitionsAndModelsReachTheSource)
{
    // /D definitions and the predefined macro of the chosen code model select the code.
    tools.write("models.asm",
                "        TEXTSEG\n"
                "#ifdef __CODESMALL__\n"
                "        MOV     R0, #VALUE\n"
                "#else\n"
                "        MOV     R1, #VALUE\n"
                "#endif\n"
                "        ENDS\n"
                "        END\n");
    const struct {
        std::vector<std::string> args;
        std::vector<uint8_t> code;
    } kCases[] = {
        {{"/DVALUE=7", "models.asm"}, {0x99, 0x18, 0x00, 0x07}},
        {{"/DVALUE=300", "/Gcm:s", "models.asm"}, {0x99, 0x08, 0x01, 0x2C}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args[0]);
        ProgramRun run = tools.grenlow(c.args);
        EXPECT_EQ(run.exit_code, 0) << run.out;
        EXPECT_EQ(content_bytes(tools.records("models.obj")), c.code);
    }
}

TEST_F(GrenlowAssembly, AssemblyErrorsAreReportedAtTheirSourceLinesAndEndTheRun)
{
    // An error in the source itself and one in an include file, each before a good source
    // that is then skipped.
    tools.write("src/broken.inc", std::string(kDefinitions) + "        MOV R0, , 1\n");
    tools.write("src/undefined.asm",
                "#include \"defs.inc\"\n"
                "        TEXTSEG\n"
                "        MOV     R0, #missing\n"
                "        ENDS\n"
                "        END\n");
    tools.write("src/include_error.asm",
                "#include \"broken.inc\"\n"
                "        TEXTSEG\n"
                "        NOP\n"
                "        ENDS\n"
                "        END\n");
    const struct {
        const char* source;
        const char* message;
    } kCases[] = {
        {"src/undefined.asm", "ERROR(A:7):src/undefined.asm(3):Expression is not defined - missing\n"},
        {"src/include_error.asm", "ERROR(A:100):src/broken.inc(5):Syntax error -  near 'MOV'\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source);
        ProgramRun run = tools.grenlow({c.source, "src/prog.asm"});
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.out, std::string(kBanner) + c.source + "...\n" + c.message +
                               "1 - error(s),0 - warning(s).\n");
        std::string base = std::string(c.source).substr(0, std::strlen(c.source) - 4);
        EXPECT_FALSE(tools.exists(base + ".obj"));
        EXPECT_FALSE(tools.exists(base + ".i"));
        EXPECT_TRUE(tools.exists(c.source));
        EXPECT_FALSE(tools.exists("src/prog.obj"));  // the run stopped before it
    }
}

TEST_F(GrenlowAssembly, UnknownDirectiveLinesAreReportedWhereTheyStand)
{
    // The preprocessor passes an unknown directive line on to the assembler, which rejects it;
    // both name the line it stands on, after a skipped group, and the lines behind it keep
    // their own numbers.
    tools.write("src/passed.asm",
                "        TEXTSEG\n"
                "#ifdef NOT_DEFINED\n"
                "        NOP\n"
                "#endif\n"
                "#title  Passed on\n"
                "        NOP\n"
                "        MOV     R0, #missing\n"
                "        ENDS\n"
                "        END\n");
    ProgramRun run = tools.grenlow({"src/passed.asm"});
    EXPECT_EQ(run.exit_code, 2);
    for (const char* message :
         {"WARNING(P:0):src/passed.asm(5):Unknown #directive \"title\"\n",
          "ERROR(A:100):src/passed.asm(5):Syntax error -  near '#'\n",
          "ERROR(A:7):src/passed.asm(7):Expression is not defined - missing\n"}) {
        SCOPED_TRACE(message);
        EXPECT_NE(run.out.find(message), std::string::npos) << run.out;
    }
}

}  // namespace
