#pragma once

#include "flk/FlkCheckCommand.h"

#include <QCoreApplication>

#include <functional>

class PromptPort;
class QWidget;
class TFDM;
class TFExpPK;
struct WorkContext;

// "Экспорт": the FLK first (a mandatory finding, or a run that did not
// complete, stops it), then the sliced period, the file name and the
// archive, with the progress window naming the section being written.
class ExportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)

public:
    using FlkRun = std::function<FlkCheckCommand::Outcome()>;

    ExportCommand(PromptPort &port, QWidget &mainWindow, TFDM &fdm, const WorkContext &context, TFExpPK &dialog,
                  FlkRun flk);

    void AExportExecute();

private:
    void exportPeriod();

    PromptPort &m_port;
    QWidget &m_mainWindow;
    TFDM &m_fdm;
    const WorkContext &m_context;
    TFExpPK &m_dialog;
    FlkRun m_flk;
};
