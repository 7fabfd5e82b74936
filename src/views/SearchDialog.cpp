/*
 * Builds a search window from a SearchBook: one line edit per criterion, a deep-search check box,
 * four buttons and a read-only grid over a Dataset. "Найти" collects the edits' texts in criterion
 * order and lets SearchStatement::build turn them into a statement with named parameters. The
 * query is then reopened with that statement. "Открыть" hands the current row's ID and KATO_ID to
 * onOpen, which decides whether the dialog closes. The counter follows the query's resets and
 * current row, and the red "not found" label appears only after a search that returned no rows.
 */
#include "views/SearchDialog.h"

#include "app/services/AppException.h"
#include "app/services/UiTexts.h"
#include "db/Dataset.h"
#include "db/DatasetTableModel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SearchDialog::SearchDialog(const SearchBook &book, DbSession &session, const QString &queryName, PromptPort &port,
                           QWidget *parent)
    : QDialog(parent)
    , m_book(book)
    , m_query(session, queryName, this)
    , m_port(port)
    , m_grid(new QTableView(this))
{
    auto *texts = new UiTexts(this, "SearchDialog");
    texts->windowTitle(this, QT_TRANSLATE_NOOP("SearchDialog", "Поиск"));

    auto *criteria = new QFormLayout;
    // The edits are appended in the book's criterion order, which find relies on, since build
    // pairs values with criteria by position; the object name set from the field is what
    // edit(field) looks up.
    for (const SearchCriterion &criterion : book.criteria) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(criterion.field);
        InputFilter::attach(edit, criterion.typing);
        criteria->addRow(texts->label(criterion.label, this), edit);
        m_edits << edit;
    }
    m_deep = new QCheckBox(this);
    texts->text(m_deep, QT_TRANSLATE_NOOP("SearchDialog", "Глубокий поиск"));
    criteria->addRow(m_deep);

    m_find = texts->button(QT_TRANSLATE_NOOP("SearchDialog", "Найти"), this);
    m_open = texts->button(QT_TRANSLATE_NOOP("SearchDialog", "Открыть"), this);
    m_clear = texts->button(QT_TRANSLATE_NOOP("SearchDialog", "Очистить"), this);
    m_cancel = texts->button(QT_TRANSLATE_NOOP("SearchDialog", "Отмена"), this);
    m_find->setDefault(true); // Enter in a criterion runs the search
    // Without turning off auto-default, a button that took the focus would become the default and
    // Enter would press it instead of "Найти".
    for (QPushButton *button : {m_open, m_clear, m_cancel})
        button->setAutoDefault(false);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_find, m_open, m_clear, m_cancel})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addLayout(criteria, 1);
    top->addLayout(buttons);

    m_counter = new QLabel(this);
    m_notFound = texts->label(QT_TRANSLATE_NOOP("SearchDialog", "Записи не найдены"), this);
    m_notFound->setStyleSheet(u"color: red"_s);
    m_notFound->hide();
    auto *status = new QHBoxLayout;
    status->addWidget(texts->label(QT_TRANSLATE_NOOP("SearchDialog", "Найдено записей"), this));
    status->addWidget(m_counter);
    status->addStretch(1);
    status->addWidget(m_notFound);

    // The model's first column is the card ID, which the grid keeps hidden; the book's result
    // columns follow, with titles translated in the "SearchDialog" context.
    auto columns = [&book, texts] {
        QList<DatasetTableModel::Column> list{{u"ID"_s, u"ID"_s}};
        for (const SearchColumn &column : book.columns)
            list.append({column.field, texts->tr(column.title)});
        return list;
    };
    m_model = new DatasetTableModel(m_query, columns, this);
    m_model->setReadOnly(true);
    // Errors raised while the model reads rows are passed to the application's exception handler
    // with this dialog's port instead of leaving the model.
    m_model->setErrorHandler([this](const std::exception &e) { AppExceptionHandler(m_port).AppException(e); });
    m_model->attach(m_grid);
    m_grid->setColumnHidden(0, true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(status);
    layout->addWidget(m_grid, 1);
    resize(900, 620);
    setSizeGripEnabled(true);

    connect(m_find, &QPushButton::clicked, this, [this] { find(); });
    connect(m_open, &QPushButton::clicked, this, [this] { openSelected(); });
    connect(m_clear, &QPushButton::clicked, this, [this] { clearCriteria(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableView::doubleClicked, this, [this] { openSelected(); });
    // Both a reopened query and a moved current row change the counter's text, so both refresh it.
    connect(&m_query, &Dataset::reset, this, [this] { updateCounter(); });
    connect(&m_query, &Dataset::currentRowChanged, this, [this] { updateCounter(); });
    texts->bind([this] { updateCounter(); });
}

void SearchDialog::showEvent(QShowEvent *event)
{
    // The dialog is reused, so a "not found" left from an earlier search is hidden each time it is
    // shown again.
    m_notFound->hide();
    QDialog::showEvent(event);
}

QLineEdit *SearchDialog::edit(const QString &field) const
{
    // A linear pass over the edits by object name; a field that no criterion has gives null.
    for (QLineEdit *edit : m_edits)
        if (edit->objectName() == field)
            return edit;
    return nullptr;
}

void SearchDialog::find()
{
    m_notFound->hide();
    QStringList values;
    for (const QLineEdit *edit : m_edits)
        values << edit->text();
    const SearchStatement statement = SearchStatement::build(m_book, m_deep->isChecked(), values);
    // The query is closed before its statement and parameters are replaced; each entry of params
    // is set by its name, matching the ":" + field placeholders.
    m_query.close();
    m_query.setSelectSql(statement.sql);
    for (auto it = statement.params.cbegin(); it != statement.params.cend(); ++it)
        m_query.setParam(it.key(), it.value());
    // When opening fails, guarded reports the error through the port and returns false, so the
    // column sizing and the "not found" check are skipped.
    if (!guarded(m_port, [this] { m_query.open(); }))
        return;
    m_grid->resizeColumnsToContents();
    m_grid->setColumnHidden(0, true);
    if (m_query.isEmpty())
        m_notFound->show();
}

void SearchDialog::openSelected()
{
    // Nothing can be opened without an open, non-empty result; the ID and KATO_ID are read from
    // the query's current row.
    if (!m_query.isActive() || m_query.isEmpty())
        return;
    const QVariant id = m_query.value(u"ID"_s);
    const QVariant katoId = m_query.value(u"KATO_ID"_s);
    // A NULL ID or KATO_ID, or no handler set, returns quietly and the dialog stays open.
    if (id.isNull() || katoId.isNull() || !onOpen)
        return;
    // The dialog closes with accept only when the handler reports that the card could be shown.
    if (onOpen(id.toLongLong(), katoId))
        accept();
}

void SearchDialog::clearCriteria()
{
    for (QLineEdit *edit : m_edits)
        edit->clear();
    // Both books define several criteria, so the list always has a first edit to take the focus.
    m_edits.first()->setFocus();
}

void SearchDialog::updateCounter()
{
    const bool rows = m_query.isActive() && !m_query.isEmpty();
    // recNo is zero-based, so with 25 rows and the first one current the text reads "1 из 25"; a
    // closed or empty query gives "0 из 0".
    m_counter->setText(tr("%1 из %2").arg(rows ? m_query.recNo() + 1 : 0).arg(rows ? m_query.recordCount() : 0));
}

TFFindKPU::TFFindKPU(DbSession &session, PromptPort &port, QWidget *parent)
    : SearchDialog(SearchBook::households(), session, u"TFindKPU"_s, port, parent)
{
    setObjectName(u"TFFindKPU"_s);
}

TFFindKFH::TFFindKFH(DbSession &session, PromptPort &port, QWidget *parent)
    : SearchDialog(SearchBook::farms(), session, u"TFindKFH"_s, port, parent)
{
    setObjectName(u"TFFindKFH"_s);
}
