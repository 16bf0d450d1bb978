// Printing a view's text: Print, Print Preview and Page Setup on the printer all views share.
// The page margins are kept in the profile, in millimetres, under "CrystalEdit\PageSetup".
#include <Qsci/qsciprinter.h>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "page_setup.h"
#include "sample_view.h"

void CSampleView::OnFilePrint()
{
    QsciPrinter& printer = host_.Printer();
    load_page_margins(host_.GetProfile(), printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printer.printRange(this);
}

void CSampleView::OnFilePrintPreview()
{
    QsciPrinter& printer = host_.Printer();
    load_page_margins(host_.GetProfile(), printer);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, &printer] { printer.printRange(this); });
    preview.exec();
}

void CSampleView::OnFilePageSetup()
{
    QsciPrinter& printer = host_.Printer();
    load_page_margins(host_.GetProfile(), printer);
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        save_page_margins(host_.GetProfile(), printer);
}
