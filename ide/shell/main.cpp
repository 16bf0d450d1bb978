// Orbelle, the IDE: the application object over Qt's, on the user's profile.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "app_editor_host.h"
#include "editor_template.h"
#include "ide_app.h"
#include "ini_profile.h"
#include "install_paths.h"
#include "message_box_prompt.h"
#include "options_commands.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // No display name: the window system would add it after every window's own title, which
    // already names the product.
    QApplication::setOrganizationName("Korvantis");
    QApplication::setApplicationName("Orbelle");
    const QStringList arguments = QApplication::arguments();

    IniProfile profile;
    MessageBoxPrompt prompt;
    AppEditorHost editor_host;
    CIdeApp app(profile, prompt, read_install_dir());
    editor_host.Attach(app);
    app.SetDocumentTemplate(editor_template(editor_host));
    const QScreen* screen = QApplication::primaryScreen();
    const QRect work_area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!app.InitInstance(arguments, work_area))
        return 1;
    OptionsCommands options_commands(app);
    // For checking that the program starts and ends cleanly: it closes its window once the
    // start-up has settled.
    if (arguments.contains("-quit-when-ready"))
        QTimer::singleShot(0, app.MainFrame(), [&app] { app.MainFrame()->close(); });
    const int code = application.exec();
    app.ExitInstance();
    profile.Flush();
    return code;
}
