/*
 * Checks how a command line is sorted into no file, a project or a document, and which path is
 * taken from it.
 */
#include "start_file.h"

#include <gtest/gtest.h>

// The ending ".prx" decides, in either case of letters, and only at the end: "/p/demo.prx.bak" and
// "/p/prx" are documents. The program name is not a file, and the switch before "main.asm" is
// passed over.
TEST(StartFile, ProjectFilesOpenAsProjectsAndOthersAsDocuments)
{
    const struct {
        QStringList arguments;
        StartFileKind kind;
        std::string path;
    } cases[] = {
        {{"orbelle"}, StartFileKind::None, ""},
        {{"orbelle", "/p/demo.prx"}, StartFileKind::Project, "/p/demo.prx"},
        {{"orbelle", "/p/DEMO.PRX"}, StartFileKind::Project, "/p/DEMO.PRX"},
        {{"orbelle", "/p/main.c"}, StartFileKind::Document, "/p/main.c"},
        {{"orbelle", "/p/prx"}, StartFileKind::Document, "/p/prx"},
        {{"orbelle", "/p/demo.prx.bak"}, StartFileKind::Document, "/p/demo.prx.bak"},
        {{"orbelle", "-quit-when-ready", "main.asm"}, StartFileKind::Document, "main.asm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartFile file = ClassifyStartFile(c.arguments);
        EXPECT_EQ(file.kind, c.kind);
        EXPECT_EQ(file.path, c.path);
    }
}
