/*
 * Queues each line to the list's thread, capturing the list and not the sink, which may go first.
 */
#include "output_list_sink.h"

#include <QMetaObject>

void OutputListSink::AddLine(OutputLine line)
{
    COutputList* list = &list_;
    QMetaObject::invokeMethod(
        list,
        [list, line = std::move(line)] {
            list->AddLine(QString::fromStdString(line.Text), line.File, line.Line);
            list->scrollToBottom();
        },
        Qt::QueuedConnection);
}
