/*
 * A dialog for choosing a place down the four levels of the 9-digit KATO code, each level a combo
 * box filled from KNIGA_KATO through its own Dataset. Every list query but the regions' takes a
 * leading-digit prefix of the code chosen one level up as :AB, so a picked region reloads
 * districts, a district reloads okrugs and an okrug reloads settlements. prepare() must run before
 * each showing; afterwards the caller reads okrugKato(), okrugName() and settlementId().
 */
#include "app/mainwindow/TFselkato.h"

#include "db/Dataset.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Positions of the 9-digit code: 1-2 region, 3-4 district, 5-6 okrug,
// 7-9 settlement; a higher level has zeros in all lower positions.
const QString RegionSql = u"select * from KNIGA_KATO where substring(kato from 3 for 6) = '000000' order by kato"_s;
// Districts of one region: digits 3-4 not zero, 5-9 zero, the first two equal to :AB; with :AB =
// '47', 473600000 is listed, while 470000000 (the region) and 473620000 (an okrug) are not.
const QString DistrictSql = u"select * from KNIGA_KATO where substring(kato from 5 for 5) = '00000'"
                            " and substring(kato from 3 for 2) <> '00'"
                            " and substring(kato from 1 for 2) = :AB order by kato"_s;
// Okrugs of one district: digits 5-6 not zero, 7-9 zero, the first four equal to :AB.
const QString OkrugSql = u"select * from KNIGA_KATO where substring(kato from 7 for 3) = '000'"
                         " and substring(kato from 5 for 2) <> '00'"
                         " and substring(kato from 1 for 4) = :AB order by kato"_s;
// Settlements of one okrug; these rows are put in the box by ID, not by code.
const QString SettlementSql = u"select * from KNIGA_KATO where substring(kato from 1 for 6) = :AB"
                              " and substring(kato from 7 for 3) <> '000' order by kato"_s;

QComboBox *levelBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setMaxVisibleItems(9);
    box->setMinimumContentsLength(40);
    return box;
}

// The chosen item's data, or an empty string while nothing is chosen, which is the state load()
// leaves a box in.
QString chosenCode(const QComboBox *box)
{
    return box->currentIndex() < 0 ? QString() : box->currentData().toString();
}

} // namespace

TFselkato::TFselkato(DbSession &session, QWidget *parent)
    : QDialog(parent)
    , m_regions(std::make_unique<Dataset>(session, u"KatoRegions"_s))
    , m_districts(std::make_unique<Dataset>(session, u"KatoDistricts"_s))
    , m_okrugs(std::make_unique<Dataset>(session, u"KatoOkrugs"_s))
    , m_settlements(std::make_unique<Dataset>(session, u"KatoSettlements"_s))
{
    m_texts->windowTitle(this, QT_TR_NOOP("Выберите като"));
    m_regions->setSelectSql(RegionSql);
    m_districts->setSelectSql(DistrictSql);
    m_okrugs->setSelectSql(OkrugSql);
    m_settlements->setSelectSql(SettlementSql);

    m_region = levelBox(this);
    m_district = levelBox(this);
    m_okrug = levelBox(this);
    m_settlement = levelBox(this);
    m_settlementLabel = m_texts->label(QT_TR_NOOP("Нас. пункт"), this);

    auto *form = new QFormLayout;
    form->addRow(m_texts->label(QT_TR_NOOP("Область"), this), m_region);
    form->addRow(m_texts->label(QT_TR_NOOP("Район"), this), m_district);
    form->addRow(m_texts->label(QT_TR_NOOP("Сельский округ"), this), m_okrug);
    form->addRow(m_settlementLabel, m_settlement);

    auto *ok = m_texts->button(QT_TR_NOOP("Ok"), this);
    auto *cancel = m_texts->button(QT_TR_NOOP("Отмена"), this);
    cancel->setDefault(true);
    // Keeps OK from becoming the default while it has focus, so Enter stays on Cancel.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Only activated is connected: it fires on a user's pick, not on setCurrentIndex(), so the
    // selections made in prepare() trigger no reloads. The settlement box, the last level, has no
    // handler.
    connect(m_region, &QComboBox::activated, this, &TFselkato::regionChanged);
    connect(m_district, &QComboBox::activated, this, &TFselkato::districtChanged);
    connect(m_okrug, &QComboBox::activated, this, &TFselkato::okrugChanged);
}

TFselkato::~TFselkato() = default;

void TFselkato::setSettlementLevelVisible(bool visible)
{
    m_settlement->setVisible(visible);
    m_settlementLabel->setVisible(visible);
}

// Refills one level from a rerun query, NAME as text and valueField as data. :AB is bound only
// when the query has it, since the region query takes none. No entry is left chosen, so each level
// below a reload must be picked again.
void TFselkato::load(Dataset &list, QComboBox *box, const QVariant &ab, const QString &valueField)
{
    list.close();
    if (list.selectSql().contains(u":AB"_s))
        list.setParam(u"AB"_s, ab);
    list.open();
    box->clear();
    for (int row = 0; row < list.recordCount(); ++row)
        box->addItem(list.valueAt(row, u"NAME"_s).toString(), list.valueAt(row, valueField));
    box->setCurrentIndex(-1);
}

// Resets all four levels with an empty filter, then for a known prefix loads its districts and
// okrugs and selects codes padded with zeros: prefix 473620 selects region 470000000, district
// 473600000, okrug 473620000. A code missing from its list gives findData() -1 and leaves that box
// unchosen.
void TFselkato::prepare(const QString &okrugKatoPrefix)
{
    load(*m_regions, m_region, {}, u"KATO"_s);
    load(*m_districts, m_district, {}, u"KATO"_s);
    load(*m_okrugs, m_okrug, {}, u"KATO"_s);
    load(*m_settlements, m_settlement, {}, u"ID"_s);
    if (okrugKatoPrefix.isEmpty())
        return;
    load(*m_districts, m_district, okrugKatoPrefix.left(2), u"KATO"_s);
    load(*m_okrugs, m_okrug, okrugKatoPrefix.left(4), u"KATO"_s);
    m_region->setCurrentIndex(m_region->findData(okrugKatoPrefix.left(2) + u"0000000"_s));
    m_district->setCurrentIndex(m_district->findData(okrugKatoPrefix.left(4) + u"00000"_s));
    m_okrug->setCurrentIndex(m_okrug->findData(okrugKatoPrefix + u"000"_s));
    // With the settlement level shown, the preselected okrug offers its
    // settlements at once, none of them chosen.
    if (!m_settlement->isHidden()) {
        // Called directly because the setCurrentIndex() calls above emit no activated.
        okrugChanged();
        m_settlement->setCurrentIndex(-1);
    }
}

// With no region chosen, both the district and the okrug lists are reloaded with an empty filter.
void TFselkato::regionChanged()
{
    const QString region = chosenCode(m_region);
    if (!region.isEmpty()) {
        load(*m_districts, m_district, region.left(2), u"KATO"_s);
    } else {
        load(*m_districts, m_district, {}, u"KATO"_s);
        load(*m_okrugs, m_okrug, {}, u"KATO"_s);
    }
}

void TFselkato::districtChanged()
{
    const QString district = chosenCode(m_district);
    load(*m_okrugs, m_okrug, district.isEmpty() ? QVariant() : QVariant(district.left(4)), u"KATO"_s);
}

void TFselkato::okrugChanged()
{
    // Settlements are filtered by the okrug's first six digits only while a district and an okrug
    // are both chosen; otherwise the filter is an invalid QVariant.
    const QString okrug = chosenCode(m_okrug);
    const bool districtChosen = !chosenCode(m_district).isEmpty();
    load(*m_settlements, m_settlement,
         districtChosen && !okrug.isEmpty() ? QVariant(okrug.left(6)) : QVariant(), u"ID"_s);
}

QString TFselkato::okrugKato() const
{
    return chosenCode(m_okrug);
}

QString TFselkato::okrugName() const
{
    return m_okrug->currentIndex() < 0 ? QString() : m_okrug->currentText();
}

QVariant TFselkato::settlementId() const
{
    return m_settlement->currentIndex() < 0 ? QVariant() : m_settlement->currentData();
}
