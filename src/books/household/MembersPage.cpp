/*
 * Builds the household's member tab as two sub-pages: permanent members (TSRN), edited in a form
 * beside a narrow list, and temporary residents (TSRN2), shown in a disabled form beside their own
 * list. A local FormBuilder makes each widget, names it after its column, records it in the page's
 * field hash and binds it to the dataset through one FieldBinding per form, so memberField and
 * residentField find widgets by column name. No rule is checked here: validation hangs on the
 * datasets' save hooks, such as the removal of a member who has a death or leaving date.
 */
#include "books/household/MembersPage.h"

#include "app/services/AppException.h"
#include "app/services/InputFilters.h"
#include "app/services/UiTexts.h"
#include "books/forms/RowActions.h"
#include "db/DatasetTableModel.h"
#include "db/DateEdit.h"
#include "db/FieldBinding.h"
#include "db/TFDM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

using Keys = InputFilter::Keys;

// Puts the widgets of one dataset's fields on a form and binds them.
class FormBuilder
{
public:
    // The builder writes into the caller's hash by reference, so the page's m_memberFields or
    // m_residentFields fill up as widgets are made. The builder itself is only a local of the
    // build function.
    FormBuilder(Dataset &dataset, TFDM &fdm, PromptPort &port, QWidget *owner, QHash<QString, QWidget *> &fields)
        : m_fdm(fdm)
        , m_port(port)
        , m_owner(owner)
        , m_fields(fields)
    {
        // One binding per form, created with owner as its last argument and never deleted by the
        // builder. Any exception the binding reports is handed to an AppExceptionHandler built on
        // the page's port.
        m_binding = new FieldBinding(
            dataset, [&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); }, owner);
    }

    // Text without TAB, "&", "<" and ">"; further rules as given. A text
    // column's length comes from the binding.
    QLineEdit *text(const QString &field, const InputFilter::Options &options = {}, PromptPort *port = nullptr)
    {
        auto *edit = named<QLineEdit>(field);
        m_binding->bindLineEdit(edit, field);
        // Only the member form's IIN passes a port here; every other call leaves it null.
        InputFilter::attach(edit, options, port);
        return edit;
    }

    // dd.mm.yyyy with a calendar; clearing the digits clears the date.
    DateEdit *date(const QString &field)
    {
        auto *edit = named<DateEdit>(field);
        m_binding->bindDateEdit(edit, field);
        // Unlike the optional port of text(), YearCheck always gets the builder's port, so every
        // date field has the check.
        YearCheck::attach(edit, m_port);
        return edit;
    }

    QComboBox *lookup(const QString &field, const QString &referenceTable)
    {
        auto *combo = named<QComboBox>(field);
        // The reference table is fetched from the TFDM by name on each call; the member form asks
        // for KPU_SPR_SID three times, once per source of income.
        m_binding->bindReferenceLookup(combo, field, m_fdm.reference(referenceTable));
        return combo;
    }

    QCheckBox *check(const QString &field, UiTexts &texts, const char *caption)
    {
        auto *box = named<QCheckBox>(field);
        // The caption is set through UiTexts from its untranslated source, the same way the labels
        // get theirs.
        texts.text(box, caption);
        m_binding->bindCheckBox(box, field);
        return box;
    }

    // Kept by the database, shown only.
    QLineEdit *shown(const QString &field)
    {
        auto *edit = named<QLineEdit>(field);
        // Read-only is set before binding; the shown value still comes from the bound column.
        edit->setReadOnly(true);
        m_binding->bindLineEdit(edit, field);
        return edit;
    }

private:
    template<typename W>
    W *named(const QString &field)
    {
        // Every widget is parented to the form widget and stored under its column name. A second
        // widget for the same column would replace the first in the hash, because QHash::insert
        // overwrites.
        auto *w = new W(m_owner);
        w->setObjectName(field);
        m_fields.insert(field, w);
        return w;
    }

    TFDM &m_fdm;
    PromptPort &m_port;
    QWidget *m_owner;
    QHash<QString, QWidget *> &m_fields;
    FieldBinding *m_binding;
};

QTableView *narrowList(Dataset &dataset, const DatasetTableModel::ColumnSource &columns, PromptPort &port,
                       QWidget *parent)
{
    auto *view = new QTableView(parent);
    // The model is parented to the view, so it is destroyed with the list. Its errors go to
    // AppExceptionHandler, like the binding's.
    auto *model = new DatasetTableModel(dataset, columns, view);
    model->setErrorHandler([&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); });
    model->attach(view);
    // The list is read-only and selects one whole row at a time; editing happens in the form
    // beside it.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    // With a 280-pixel cap and a stretching last column, the scroll area beside the list takes the
    // rest of the width.
    view->setMaximumWidth(280);
    return view;
}

QScrollArea *scrolled(QWidget *content, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setWidget(content);
    // With widgetResizable the form is sized to the area, and scroll bars appear only when the
    // form needs more room than it has.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

MembersPage::MembersPage(TFDM &fdm, PromptPort &port, QWidget *parent)
    : QTabWidget(parent)
{
    // UiTexts must exist before either sub-page is built, because both build functions make their
    // captions through m_texts.
    m_texts = new UiTexts(this, "MembersPage");
    QWidget *members = buildMembers(fdm, port);
    // Tabs are added with an empty title and named through UiTexts afterwards. The members page
    // must come first and the residents page second, because memberPage() and residentPage() read
    // widget(0) and widget(1).
    addTab(members, QString());
    m_texts->tab(this, members, QT_TR_NOOP("Постоянно проживающие"));
    QWidget *residents = buildResidents(fdm, port);
    addTab(residents, QString());
    m_texts->tab(this, residents, QT_TR_NOOP("Временно проживающие"));
}

QWidget *MembersPage::buildMembers(TFDM &fdm, PromptPort &port)
{
    Dataset &members = fdm.section(u"TSRN"_s);
    auto *page = new QWidget(this);
    auto *formWidget = new QWidget(page);
    FormBuilder f(members, fdm, port, formWidget, m_memberFields);
    // Captions default to the form widget as parent; the date group passes itself so that its
    // labels sit inside the box.
    auto caption = [&](const char *text, QWidget *parent = nullptr) {
        return m_texts->label(text, parent ? parent : formWidget);
    };

    // The form layout has no parent yet; it is installed when it is added to formLayout below.
    auto *form = new QFormLayout;
    form->addRow(caption(QT_TR_NOOP("Порядковый номер*")), f.text(u"POR_NOM"_s, {.digitsOnly = true}));
    form->addRow(caption(QT_TR_NOOP("Фамилия*")), f.text(u"FAM"_s));
    form->addRow(caption(QT_TR_NOOP("Имя*")), f.text(u"IM"_s));
    form->addRow(caption(QT_TR_NOOP("Отчество")), f.text(u"OT"_s));
    form->addRow(caption(QT_TR_NOOP("ИИН*")), f.text(u"IIN"_s, {.maxLength = 12, .keys = Keys::Iin}, &port));
    form->addRow(caption(QT_TR_NOOP("Отношение к члену ДХ, записанному первым*")), f.lookup(u"SROGD_ID"_s, u"KPU_SPR_SROGD"_s));
    form->addRow(caption(QT_TR_NOOP("Пол*")), f.lookup(u"POL_SPP_ID"_s, u"KPU_SPR_SPP"_s));
    form->addRow(caption(QT_TR_NOOP("Национальность*")), f.lookup(u"KN_ID"_s, u"KPU_SPR_KN"_s));

    auto *dates = new QGroupBox(formWidget);
    m_texts->title(dates, QT_TR_NOOP("Дата"));
    auto *dateForm = new QFormLayout(dates);
    dateForm->addRow(caption(QT_TR_NOOP("рождения*"), dates), f.date(u"DATE_R"_s));
    // If DATE_SM or DATE_OUT is filled for any member after the first, the save asks to remove
    // that member instead of storing the date (Members::memberBeforePost).
    dateForm->addRow(caption(QT_TR_NOOP("смерти"), dates), f.date(u"DATE_SM"_s));
    dateForm->addRow(caption(QT_TR_NOOP("прибытия"), dates), f.date(u"DATE_IN"_s));
    dateForm->addRow(caption(QT_TR_NOOP("выбытия"), dates), f.date(u"DATE_OUT"_s));
    form->addRow(dates);

    form->addRow(caption(QT_TR_NOOP("Уровень образование")), f.lookup(u"SUODH_ID"_s, u"KPU_SPR_SUODH"_s));
    form->addRow(caption(QT_TR_NOOP("Положение в занятости")), f.lookup(u"PZ_ID"_s, u"KPU_SPR_PZ"_s));
    auto *sources = new QVBoxLayout;
    // SID_ID is the first of the three sources; choosing employment status 1 in PZ_ID sets it to 1
    // through the dataset's field-change hook.
    for (const QString &field : {u"SID_ID"_s, u"SID2_ID"_s, u"SID3_ID"_s})
        sources->addWidget(f.lookup(field, u"KPU_SPR_SID"_s));
    form->addRow(caption(QT_TR_NOOP("Источники средств к существованию*")), sources);
    form->addRow(f.check(u"IS_TEMP"_s, *m_texts, QT_TR_NOOP("Временно проживает в данном населенном пункте")));
    form->addRow(f.check(
        u"IS_TEMP_OUT"_s, *m_texts,
        QT_TR_NOOP("Отметка о выбытии временно проживающих за пределы поселка, села, сельского округа")));
    form->addRow(caption(QT_TR_NOOP("Дата актуализации")), f.shown(u"DATE_ACTUAL"_s));

    auto *formLayout = new QVBoxLayout(formWidget);
    // RowActions sits above the fields and works on the same members dataset.
    formLayout->addWidget(new RowActions(members, port, formWidget));
    formLayout->addLayout(form);
    formLayout->addStretch();

    m_memberList = narrowList(
        members,
        [] {
            // tr here is the class's static MembersPage::tr, so the capture-less lambda can call
            // it.
            return QList<DatasetTableModel::Column>{
                {u"POR_NOM"_s, tr("№")}, {u"FAM"_s, tr("Фамилия")}, {u"IM"_s, tr("Имя")}};
        },
        port, page);
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(m_memberList);
    // Stretch factor 1 gives all spare width to the scrolled form; the list keeps its capped
    // width.
    layout->addWidget(scrolled(formWidget, page), 1);
    return page;
}

// Temporary residents are shown, never edited here: the form is disabled and
// the list only moves between them.
QWidget *MembersPage::buildResidents(TFDM &fdm, PromptPort &port)
{
    Dataset &residents = fdm.section(u"TSRN2"_s);
    auto *page = new QWidget(this);
    auto *formWidget = new QWidget(page);
    FormBuilder f(residents, fdm, port, formWidget, m_residentFields);
    auto caption = [&](const char *text) { return m_texts->label(text, formWidget); };

    auto *form = new QFormLayout(formWidget);
    form->addRow(caption(QT_TR_NOOP("Фамилия*")), f.text(u"FAM"_s));
    form->addRow(caption(QT_TR_NOOP("Имя*")), f.text(u"IM"_s));
    form->addRow(caption(QT_TR_NOOP("Отчество")), f.text(u"OT"_s));
    // Unlike the member IIN, the resident IIN gets no 12-character limit and no IIN key set, only
    // digits; its length comes from the binding.
    form->addRow(caption(QT_TR_NOOP("ИИН")), f.text(u"IIN"_s, {.digitsOnly = true}));
    form->addRow(caption(QT_TR_NOOP("Состояние в браке")), f.lookup(u"SOSTBR_ID"_s, u"KPU_SPR_SOSTBR"_s));
    form->addRow(caption(QT_TR_NOOP("Пол*")), f.lookup(u"POL_SPP_ID"_s, u"KPU_SPR_SPP"_s));
    form->addRow(caption(QT_TR_NOOP("Дата рождения*")), f.date(u"DATE_R"_s));
    form->addRow(caption(QT_TR_NOOP("Образование")), f.lookup(u"SUODH_ID"_s, u"KPU_SPR_SUODH"_s));
    form->addRow(caption(QT_TR_NOOP("Обучающиеся в орга- низациях образования")), f.lookup(u"SOOO_ID"_s, u"KPU_SPR_SOOO"_s));
    form->addRow(caption(QT_TR_NOOP("Положение в занятости")), f.lookup(u"PZ_ID"_s, u"KPU_SPR_PZ"_s));
    form->addRow(caption(QT_TR_NOOP("Место пост.проживания")), f.text(u"ADDRESS"_s));
    form->addRow(caption(QT_TR_NOOP("Дата прибытия")), f.date(u"DATE_IN"_s));
    form->addRow(caption(QT_TR_NOOP("Откуда прибыл")), f.text(u"ADDRESS_FROM"_s));
    form->addRow(caption(QT_TR_NOOP("Виды и группы скота")), f.text(u"VSK"_s));
    form->addRow(caption(QT_TR_NOOP("Всего голов")), f.text(u"KOL_SK"_s, {.digitsOnly = true}));
    form->addRow(caption(QT_TR_NOOP("в т.ч. молодняк до года")), f.text(u"KOL_SK_DOGODA"_s, {.digitsOnly = true}));
    form->addRow(caption(QT_TR_NOOP("Отметка о выбытии")), f.text(u"OTMETKA"_s));
    // Disabling the form widget disables every child edit at once; the widgets stay bound, and
    // only input is blocked.
    formWidget->setEnabled(false);

    // The resident list has no number column, because residents are listed by surname and name
    // only.
    m_residentList = narrowList(
        residents, [] { return QList<DatasetTableModel::Column>{{u"FAM"_s, tr("Фамилия")}, {u"IM"_s, tr("Имя")}}; },
        port, page);
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(m_residentList);
    layout->addWidget(scrolled(formWidget, page), 1);
    return page;
}
