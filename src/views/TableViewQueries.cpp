/*
 * Supplies the SQL text for each table view, picked by a view key, a book and a mode. Two lookup
 * tables hold one statement per key for the household book (kpu_catal rows) and one for the farm
 * book (kfh_catal rows). registers() reads the live tables, and histories() reads their ar_ copies
 * of one card across exported periods. tableViewSql() picks the table by mode and the statement by
 * book, and handles KPUONE before either lookup. An empty string comes back for any key, book or
 * mode that has no statement, so the text should be checked before it is passed to
 * TableViewModel::open.
 */
#include "views/TableViewQueries.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Pairs the two forms of one view so that a single key serves both books. The aggregate is filled
// by position, so in every table entry the first string is the household form and the second is
// the farm form; swapping them would show the other book's rows. A {} initialiser leaves a string
// empty. In both tables, KFH, POSTR_OIL, POSTR_TEH, MONEY and SOSTAV have only a farm form, and
// KPU, SRN, RZHF and TT have only a household form. A default-constructed Statements, which is
// what a lookup miss yields, has both strings empty.
struct Statements
{
    // Household form. It joins kpu_catal (ar_kpu_catal in the history table) and, in every
    // household entry except KPU, builds nam from street, house and flat joined by ", ". Where
    // coalesce wraps house and flat, a missing part becomes a blank; without it, a NULL part would
    // make the whole concatenation NULL, because SQL concatenation with NULL yields NULL. The
    // model then shows that NULL as an empty cell. The string is empty when the view has no
    // household form.
    QString household;
    // Farm form. It joins kfh_catal (ar_kfh_catal in the history table), and most farm entries
    // label the row in nam as NAME, " / ", FIO; for example, NAME "A" and FIO "B" give nam "A /
    // B". TEPLITSY is the exception: it puts that label, with coalesce on both parts, into fio and
    // takes address_man as nam. Where the label is built without coalesce, a NULL NAME or FIO
    // gives a NULL nam. The string is empty when the view has no farm form.
    QString farm;
};

// The register statements read every row of the database; the history
// statements read the open card's rows ("?") from the periods that have a
// slice header.
const QHash<QString, Statements> &registers()
{
    // A function-local static, so C++ builds it once, on the first call, even with concurrent
    // callers; later calls reuse the same 18 entries. No register statement has a "?" mark, so
    // each is opened with an empty parameter list. Each one ends with two constant columns, perio
    // and pdate, cast to varchar, so its trailing columns have the same names as the matching
    // history statement, where they hold the period and its actual date. The TEPLITSY household
    // form also drops rows whose kpu_rzhf is_retired is set or whose hs_id equals a fixed value;
    // its inner join to kpu_rzhf drops cards with no such row.
    static const QHash<QString, Statements> statements{
        {u"KFH"_s,
         {{},
          uR"sql(select kfh_catal.id, kfh_catal.fio,kpu_spr_spp.name_rus spp,kfh_catal.year_from, kfh_catal.name,kfh_catal.rnn,'|'|| kfh_catal.bin ||'|' bin, '|'|| kfh_catal.iin ||'|' iin, kfh_catal.n_lskn,kfh_catal.address_prim,kfh_catal.address_sec, kfh_catal.address_man,kfh_spr_oked.code okedcode,kfh_spr_oked.name_rus oked, kfh_catal.sec_oked,kniga_kato.kato,kniga_kato.name name1, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from kniga_kato right outer join kfh_catal on (kniga_kato.id = kfh_catal.kato_id) left outer join kfh_spr_oked on (kfh_catal.prim_oked = kfh_spr_oked.id) left outer join kpu_spr_spp on (kfh_catal.spr_spp_id = kpu_spr_spp.id) )sql"_s}},
        {u"KPU"_s,
         {uR"sql(select c.id, c.ls, c.street, c.house, c.flat, c.phone, r.ikd, c.lskn, k.kato, k.name, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from kniga_kato k right outer join kpu_catal c on k.id = c.kato_id left join kpu_rzhf r on c.id = r.id_kpu_catal)sql"_s,
          {}}},
        {u"SRN"_s,
         {uR"sql(select kpu_catal.id,kpu_srn.por_nom,kpu_srn.fam,kpu_srn.im,kpu_srn.ot, '|'|| kpu_srn.iin ||'|' iin,kpu_srn.num_rodi,kpu_srn.num_supr,c.name_rus sid,c2.name_rus sid2,c3.name_rus sid3, kpu_spr_pz.name_rus pz,kpu_spr_sooo.name_rus sooo,kpu_spr_kn.name_rus kn, kpu_spr_spp.name_rus spp,kpu_spr_srogd.name_rus srogd,kpu_spr_suodh.name_rus suodh, kpu_srn.date_r,kpu_srn.date_sm,kpu_srn.date_f_br,kpu_srn.date_vd, kpu_srn.date_razv,kpu_srn.date_l_br,kpu_srn.date_in,kpu_srn.date_out, kpu_catal.street ||', '||kpu_catal.house||coalesce(', '||kpu_catal.flat,'') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from kpu_srn inner join kpu_catal on (kpu_srn.id_kpu_catal = kpu_catal.id) left outer join kpu_spr_srogd on (kpu_srn.srogd_id = kpu_spr_srogd.id) left outer join kpu_spr_spp on (kpu_srn.pol_spp_id = kpu_spr_spp.id) left outer join kpu_spr_kn on (kpu_srn.kn_id = kpu_spr_kn.id) left outer join kpu_spr_suodh on (kpu_srn.suodh_id = kpu_spr_suodh.id) left outer join kpu_spr_sooo on (kpu_srn.sooo_id = kpu_spr_sooo.id) left outer join kpu_spr_pz on (kpu_srn.pz_id = kpu_spr_pz.id) left outer join kpu_spr_sid c2 on (kpu_srn.sid2_id = c2.id) left outer join kpu_spr_sid c3 on (kpu_srn.sid3_id = c3.id) left outer join kpu_spr_sid c on (kpu_srn.sid_id = c.id) )sql"_s,
          {}}},
        {u"RZHF"_s,
         {uR"sql(select kpu_catal.id,kpu_spr_spvob.name_rus spvob,kpu_spr_vszhp.name_rus vszhp,kpu_spr_hw.name_rus hw,kpu_spr_hs.name_rus hs, kpu_catal.ls nam,kpu_rzhf.kol_komnat,kpu_rzhf.bl_el,kpu_rzhf.bl_vodopr,kpu_rzhf.bl_gorvoda, kpu_rzhf.bl_kanali,kpu_rzhf.bl_vanna,kpu_rzhf.bl_otopl_tets,kpu_rzhf.bl_otopl_ind,kpu_rzhf.bl_gaz_prir, kpu_rzhf.bl_gaz_priv,kpu_rzhf.bl_gorvoda_ind,kpu_rzhf.bl_el_plita,kpu_rzhf.bl_pech, kpu_rzhf.full_sq,kpu_rzhf.living_sq,kpu_rzhf.ar, kpu_catal.street ||', '||kpu_catal.house||', '||kpu_catal.flat nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from kpu_rzhf left outer join kpu_spr_spvob on (kpu_rzhf.spvob_id = kpu_spr_spvob.id) left outer join kpu_spr_vszhp on (kpu_rzhf.vszhp_id = kpu_spr_vszhp.id) left outer join kpu_spr_hw on (kpu_rzhf.hw_id = kpu_spr_hw.id) left outer join kpu_spr_hs on (kpu_rzhf.hs_id = kpu_spr_hs.id) inner join kpu_catal on (kpu_rzhf.id_kpu_catal = kpu_catal.id) )sql"_s,
          {}}},
        {u"ZEM"_s,
         {uR"sql(select T.*, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from zem t, kpu_catal c where c.id=t.id_catal)sql"_s,
          uR"sql(select T.*, NAME ||' / '||FIO  nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate  from zem t, kfh_catal c where c.id=t.id_catal)sql"_s}},
        {u"ZHIV"_s,
         {uR"sql(select T.*, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from zhiv t, kpu_catal c where c.id=t.id_catal)sql"_s,
          uR"sql(select T.*, NAME ||' / '||FIO  nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate  from zhiv t, kfh_catal c where c.id=t.id_catal)sql"_s}},
        {u"TEHNIKA"_s,
         {uR"sql(select c.id,s.name_rus, T.tcount, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from TEHNIKA t, kpu_catal c, spr_tehnika s where c.id=t.id_catal and s.id=t.spr_tehnika_id)sql"_s,
          uR"sql(select c.id,s.name_rus, T.tcount, c.NAME ||' / '||c.FIO nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from TEHNIKA t, kfh_catal c, spr_tehnika s where c.id=t.id_catal and s.id=t.spr_tehnika_id)sql"_s}},
        {u"OBOR"_s,
         {uR"sql(select c.id,s.name_rus, T.ocount tcount, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from OBOR t, kpu_catal c, spr_obor s where c.id=t.id_catal and s.id=t.spr_obor_id)sql"_s,
          uR"sql(select c.id,s.name_rus, T.ocount tcount, c.NAME ||' / '||c.FIO nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from OBOR t, kfh_catal c, spr_obor s where c.id=t.id_catal and s.id=t.spr_obor_id)sql"_s}},
        {u"POSTR_RAST"_s,
         {uR"sql(select distinct c.id,s.name_rus, T.pcount, vmest, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from postr_rast t, kpu_catal c, spr_postr_rast s where c.id=t.id_catal and s.id=t.spr_postr_rast_id)sql"_s,
          uR"sql(select distinct c.id,s.name_rus, T.pcount, vmest, c.NAME ||' / '||c.FIO nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from POSTR_RAST t, kfh_catal c, spr_postr_rast s where c.id=t.id_catal and s.id=t.spr_postr_rast_id)sql"_s}},
        {u"POSTR_ZHIV"_s,
         {uR"sql(select distinct c.id,s.name_rus, T.pcount, t.chislo_skm, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from POSTR_ZHIV t, kpu_catal c, spr_POSTR_ZHIV s where c.id=t.id_catal and s.id=t.spr_POSTR_ZHIV_id)sql"_s,
          uR"sql(select distinct c.id,s.name_rus, T.pcount, t.chislo_skm, c.NAME ||' / '||c.FIO nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from POSTR_ZHIV t, kfh_catal c, spr_POSTR_ZHIV s where c.id=t.id_catal and s.id=t.spr_POSTR_ZHIV_id)sql"_s}},
        {u"TEPLITSY"_s,
         {uR"sql(select c.id, coalesce(s.FAM,'') || ' ' || coalesce(s.IM,'') || ' ' || coalesce(s.OT,'') fio, s.iin || '|' iin, k.kato, t.ovoshey, t.ovoshey_v, t.cvetov, t.cvetov_v, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from kpu_catal c join teplitsy t on c.id = t.id_catal left join KPU_SRN s on c.id = s.id_kpu_catal and s.SROGD_ID = 1 left join kniga_kato k on c.kato_id = k.id join kpu_rzhf r on r.ID_KPU_CATAL = c.ID WHERE coalesce(r.is_retired, 0) = 0 and coalesce(r.hs_id, 0) != 18120912)sql"_s,
          uR"sql(select c.id, T.ovoshey, t.ovoshey_v, t.cvetov, t.cvetov_v, t.gribov, t.gribov_v, k.kato, coalesce(c.bin,c.iin) || '|' iin, coalesce(c.NAME,'') ||' / '|| coalesce(c.FIO,'')  fio, c.address_man nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from teplitsy t, kfh_catal c, kniga_kato k where c.id=t.id_catal and c.kato_id = k.id )sql"_s}},
        {u"POSTR_OIL"_s,
         {{},
          uR"sql(select c.id,s.name_rus, T.pcount, t.chislo_kubov, c.NAME ||' / '||c.FIO nam, cast('текущий' as varchar(25)) perio, cast(' ' as varchar(20)) pdate from kfh_postr_oil t, kfh_catal c, kfh_spr_postr_oil s where c.id=t.id_catal and s.id=t.spr_postr_oil_id)sql"_s}},
        {u"POSTR_TEH"_s,
         {{},
          uR"sql(select c.id,s.name_rus, T.pcount, t.plo, c.NAME ||' / '||c.FIO nam, cast('текущий' as varchar(25)) perio, cast(' ' as varchar(20)) pdate from kfh_postr_teh t, kfh_catal c, kfh_spr_postr_teh s where c.id=t.id_catal and s.id=t.spr_postr_teh_id)sql"_s}},
        {u"MONEY"_s,
         {{},
          uR"sql(select T.*, c.NAME ||' / '||c.FIO nam, cast('текущий' as varchar(25)) perio, cast(' ' as varchar(20)) pdate  from kfh_money t, kfh_catal c where c.id=t.id_catal)sql"_s}},
        {u"SOSTAV"_s,
         {{},
          uR"sql(select T.*, c.NAME ||' / '||c.FIO nam, cast('текущий' as varchar(25)) perio, cast(' ' as varchar(20)) pdate  from kfh_sostav t, kfh_catal c where c.id=t.id_catal)sql"_s}},
        {u"ZAKUP"_s,
         {uR"sql(select c.id,t.NAME, ZERNO, MASLYA, OVOSHI, PLODY, MOLOKO, MYASO, SHKURY, SHERST, PROCHEE, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from kpu_zakup t, kpu_catal c where c.id=t.ID_KPU_CATAL)sql"_s,
          uR"sql(select c.id,t.NAME, ZERNO, MASLYA, OVOSHI, PLODY, MOLOKO, MYASO, SHKURY, SHERST, PROCHEE, c.NAME ||' / '||FIO  nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from kpu_zakup t, kfh_catal c where c.id=t.ID_KPU_CATAL)sql"_s}},
        {u"DOP"_s,
         {uR"sql(select c.id,FIELD1, FIELD2, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from KPU_DOPOL t, kpu_catal c where c.id=t.ID_KPU_CATAL)sql"_s,
          uR"sql(select c.id,FIELD1, FIELD2, c.NAME ||' / '||FIO  nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from KPU_DOPOL t, kfh_catal c where c.id=t.ID_KPU_CATAL)sql"_s}},
        {u"TT"_s,
         {uR"sql(select c.id,s.name_rus, KOL, TORG_SQ, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from KPU_VTT t, kpu_catal c, kpu_spr_svtt s  where c.id=t.ID_KPU_CATAL and s.id=t.SVTT_ID)sql"_s,
          {}}},
    };
    // Returned as a const reference, so no caller can change or add entries; the static lives
    // until program exit, so the reference never dangles. Any lookup has to use value() or find(),
    // and a key not present gives no entry. tableViewSql() uses value(), which returns a default
    // Statements with both strings empty. The statements select T.* for ZEM, ZHIV, MONEY and
    // SOSTAV, so their column set follows the table definition; a grid column the result lacks
    // stays empty, as TableViewModel::open describes.
    return statements;
}

// Has the same 18 keys and the same household/farm layout as registers(), but reads the ar_
// tables, which keep one copy of a card per export. Each statement has one "?" mark, bound to the
// open card's id. The ar_ tables of a statement are matched on the same export_id, so a member,
// dwelling or land row is paired with the card from the same export. periods supplies perio
// (date_period) and export_period supplies pdate (actual_date). Because the isactive = 1 test sits
// in the WHERE, the left outer joins to export_period in KFH, SRN and RZHF drop unmatched rows
// just as an inner join would.
const QHash<QString, Statements> &histories()
{
    // Built once, like the register table. The "?" stays unbound here; the model binds the
    // parameters in order. For example, for the ZEM household form with id 42 bound, the result
    // holds one row per ar_zem record of card 42 in each export whose export_period row is active,
    // and each row is tagged with that export's date_period and actual_date. SRN and RZHF compare
    // the id with the child table's ID_KPU_CATAL and the others with c.id. The join makes these
    // equal, so a card with no child rows in any active export yields an empty grid.
    static const QHash<QString, Statements> statements{
        {u"KFH"_s,
         {{},
          uR"sql(select ar_kfh_catal.id, ar_kfh_catal.fio,kpu_spr_spp.name_rus spp,ar_kfh_catal.year_from, ar_kfh_catal.name,ar_kfh_catal.rnn,'|'|| ar_kfh_catal.bin ||'|' bin, '|'|| ar_kfh_catal.iin ||'|' iin, ar_kfh_catal.n_lskn,ar_kfh_catal.address_prim,ar_kfh_catal.address_sec, ar_kfh_catal.address_man, kfh_spr_oked.code okedcode, kfh_spr_oked.name_rus oked, ar_kfh_catal.sec_oked,kniga_kato.kato,kniga_kato.name name1, cast(periods.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from kniga_kato right outer join ar_kfh_catal on (kniga_kato.id = ar_kfh_catal.kato_id) left outer join kfh_spr_oked on (ar_kfh_catal.prim_oked = kfh_spr_oked.id) left outer join kpu_spr_spp on (ar_kfh_catal.spr_spp_id = kpu_spr_spp.id) left outer join export_period on (ar_kfh_catal.export_id = export_period.period) left outer join periods on (ar_kfh_catal.export_id = periods.id) where ar_kfh_catal.id=? and export_period.isactive = 1)sql"_s}},
        {u"KPU"_s,
         {uR"sql(select c.id, c.ls, c.street, c.house, c.flat, c.phone, r.ikd, c.lskn, k.kato, k.name, cast(p.date_period as varchar(20)) perio, cast(e.actual_date as varchar(20)) pdate from kniga_kato k right join ar_kpu_catal c on k.id = c.kato_id left join kpu_rzhf r on c.id = r.id_kpu_catal join periods p on c.export_id = p.id join export_period e on c.export_id = e.period where c.id = ? and e.isactive = 1)sql"_s,
          {}}},
        {u"SRN"_s,
         {uR"sql(select ar_kpu_catal.id,ar_kpu_srn.por_nom,ar_kpu_srn.fam,ar_kpu_srn.im,ar_kpu_srn.ot, '|'|| ar_kpu_srn.iin ||'|' iin,ar_kpu_srn.num_rodi,ar_kpu_srn.num_supr,c.name_rus sid,c2.name_rus sid2,c3.name_rus sid3, kpu_spr_pz.name_rus pz,kpu_spr_sooo.name_rus sooo,kpu_spr_kn.name_rus kn, kpu_spr_spp.name_rus spp,kpu_spr_srogd.name_rus srogd,kpu_spr_suodh.name_rus suodh, ar_kpu_srn.date_r,ar_kpu_srn.date_sm,ar_kpu_srn.date_f_br,ar_kpu_srn.date_vd, ar_kpu_srn.date_razv,ar_kpu_srn.date_l_br,ar_kpu_srn.date_in,ar_kpu_srn.date_out, ar_kpu_catal.street ||', '||ar_kpu_catal.house||coalesce(', '||ar_kpu_catal.flat,'') nam, cast(periods.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_kpu_srn inner join ar_kpu_catal on (ar_kpu_srn.id_kpu_catal = ar_kpu_catal.id and ar_kpu_catal.export_id = ar_kpu_srn.export_id) left outer join kpu_spr_srogd on (ar_kpu_srn.srogd_id = kpu_spr_srogd.id) left outer join export_period on (ar_kpu_srn.export_id = export_period.period) left outer join kpu_spr_spp on (ar_kpu_srn.pol_spp_id = kpu_spr_spp.id) left outer join kpu_spr_kn on (ar_kpu_srn.kn_id = kpu_spr_kn.id) left outer join kpu_spr_suodh on (ar_kpu_srn.suodh_id = kpu_spr_suodh.id) left outer join kpu_spr_sooo on (ar_kpu_srn.sooo_id = kpu_spr_sooo.id) left outer join kpu_spr_pz on (ar_kpu_srn.pz_id = kpu_spr_pz.id) left outer join kpu_spr_sid c on (ar_kpu_srn.sid_id = c.id) left outer join kpu_spr_sid c2 on (ar_kpu_srn.sid2_id = c2.id) left outer join kpu_spr_sid c3 on (ar_kpu_srn.sid3_id = c3.id) left outer join periods on (ar_kpu_srn.export_id = periods.id) where ar_kpu_srn.ID_KPU_CATAL=? and export_period.isactive = 1)sql"_s,
          {}}},
        {u"RZHF"_s,
         {uR"sql(select ar_kpu_catal.id,kpu_spr_spvob.name_rus spvob,kpu_spr_vszhp.name_rus vszhp,kpu_spr_hw.name_rus hw,kpu_spr_hs.name_rus hs, ar_kpu_catal.ls nam,ar_kpu_rzhf.kol_komnat,ar_kpu_rzhf.bl_el,ar_kpu_rzhf.bl_vodopr,ar_kpu_rzhf.bl_gorvoda, ar_kpu_rzhf.bl_kanali,ar_kpu_rzhf.bl_vanna,ar_kpu_rzhf.bl_otopl_tets,ar_kpu_rzhf.bl_otopl_ind,ar_kpu_rzhf.bl_gaz_prir, ar_kpu_rzhf.bl_gaz_priv,ar_kpu_rzhf.bl_gorvoda_ind,ar_kpu_rzhf.bl_el_plita,ar_kpu_rzhf.bl_pech, ar_kpu_rzhf.full_sq,ar_kpu_rzhf.living_sq,ar_kpu_rzhf.ar, ar_kpu_catal.street ||', '||ar_kpu_catal.house||', '||ar_kpu_catal.flat nam, cast(periods.date_period  as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_kpu_rzhf left outer join kpu_spr_spvob on (ar_kpu_rzhf.spvob_id = kpu_spr_spvob.id) left outer join kpu_spr_vszhp on (ar_kpu_rzhf.vszhp_id = kpu_spr_vszhp.id) left outer join export_period on (ar_kpu_rzhf.export_id = export_period.period) left outer join kpu_spr_hw on (ar_kpu_rzhf.hw_id = kpu_spr_hw.id) left outer join kpu_spr_hs on (ar_kpu_rzhf.hs_id = kpu_spr_hs.id) left outer join periods on (ar_kpu_rzhf.export_id = periods.id) inner join ar_kpu_catal on (ar_kpu_rzhf.id_kpu_catal = ar_kpu_catal.id and ar_kpu_catal.export_id = ar_kpu_rzhf.export_id) where ar_kpu_rzhf.ID_KPU_CATAL=? and export_period.isactive = 1)sql"_s,
          {}}},
        {u"ZEM"_s,
         {uR"sql(select T.*, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_zem t, ar_kpu_catal c, periods p, export_period where c.id=t.id_catal and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s,
          uR"sql(select T.*, NAME ||' / '||FIO  nam, cast(p.date_period  as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate  from ar_zem t, ar_kfh_catal c, periods p, export_period  where c.id=t.id_catal and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"ZHIV"_s,
         {uR"sql(select T.*, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_zhiv t, ar_kpu_catal c, periods p, export_period where c.id=t.id_catal and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s,
          uR"sql(select T.*, NAME ||' / '||FIO  nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate  from ar_zhiv t, ar_kfh_catal c, periods p, export_period  where c.id=t.id_catal and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"TEHNIKA"_s,
         {uR"sql(select c.id,s.name_rus, T.tcount, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_TEHNIKA t, ar_kpu_catal c, spr_tehnika s, periods p, export_period where c.id=t.id_catal and s.id=t.spr_tehnika_id and c.export_id = export_period.period and c.export_id = p.id and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s,
          uR"sql(select c.id,s.name_rus, T.tcount, c.NAME ||' / '||c.FIO nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_TEHNIKA t, ar_kfh_catal c, spr_tehnika s, periods p, export_period  where c.id=t.id_catal and s.id=t.spr_tehnika_id and c.export_id = export_period.period and c.export_id = p.id and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"OBOR"_s,
         {uR"sql(select c.id,s.name_rus, T.ocount tcount, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_OBOR t, ar_kpu_catal c, spr_obor s, periods p,export_period where c.id=t.id_catal and s.id=t.spr_obor_id and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s,
          uR"sql(select c.id,s.name_rus, T.ocount tcount, c.NAME ||' / '||c.FIO nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_OBOR t, ar_kfh_catal c, spr_obor s, periods p,export_period where c.id=t.id_catal and s.id=t.spr_obor_id and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"POSTR_RAST"_s,
         {uR"sql(select distinct c.id,s.name_rus, T.pcount, vmest, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_postr_rast t, ar_kpu_catal c, spr_postr_rast s, periods p,export_period where c.id=t.id_catal and s.id=t.spr_postr_rast_id and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s,
          uR"sql(select distinct c.id,s.name_rus, T.pcount, vmest, c.NAME ||' / '||c.FIO nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_POSTR_RAST t, ar_kfh_catal c, spr_postr_rast s, periods p,export_period where c.id=t.id_catal and s.id=t.spr_postr_rast_id and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"POSTR_ZHIV"_s,
         {uR"sql(select distinct c.id,s.name_rus, T.pcount, t.chislo_skm, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_POSTR_ZHIV t, ar_kpu_catal c, spr_POSTR_ZHIV s, periods p,export_period where c.id=t.id_catal and s.id=t.spr_POSTR_ZHIV_id and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s,
          uR"sql(select distinct c.id,s.name_rus, T.pcount, t.chislo_skm, c.NAME ||' / '||c.FIO nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_POSTR_ZHIV t, ar_kfh_catal c, spr_POSTR_ZHIV s, periods p,export_period where c.id=t.id_catal and s.id=t.spr_POSTR_ZHIV_id and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"TEPLITSY"_s,
         {uR"sql(select c.id, coalesce(s.FAM,'') || ' ' || coalesce(s.IM,'') || ' ' || coalesce(s.OT,'') fio, s.iin || '|' iin, k.kato, t.ovoshey, t.ovoshey_v, t.cvetov, t.cvetov_v, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_teplitsy t, ar_kpu_catal c, ar_KPU_SRN s, periods p, export_period, kniga_kato k,  ar_kpu_rzhf r where c.id=t.id_catal and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1 and c.id = s.id_kpu_catal and s.SROGD_ID = 1 and c.kato_id = k.id and r.ID_KPU_CATAL = c.ID and coalesce(r.is_retired, 0) = 0 and coalesce(r.hs_id, 0) != 18120912 and s.export_id = c.export_id and r.export_id = c.export_id)sql"_s,
          uR"sql(select c.id, T.ovoshey, t.ovoshey_v, t.cvetov, t.cvetov_v, t.gribov, t.gribov_v, k.kato, coalesce(c.bin,c.iin) || '|' iin, coalesce(c.NAME,'') ||' / '||coalesce(c.FIO,'')  fio, c.address_man nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_teplitsy t, ar_kfh_catal c, periods p,export_period, kniga_kato k where c.id=t.id_catal and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1 and c.kato_id = k.id )sql"_s}},
        {u"POSTR_OIL"_s,
         {{},
          uR"sql(select c.id,s.name_rus, T.pcount, t.chislo_kubov, c.NAME ||' / '||c.FIO nam, cast(p.date_period as varchar(25)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_kfh_postr_oil t, ar_kfh_catal c, kfh_spr_postr_oil s, periods p,export_period where c.id=t.id_catal and c.export_id = export_period.period and s.id=t.spr_postr_oil_id and c.export_id = p.id and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"POSTR_TEH"_s,
         {{},
          uR"sql(select c.id,s.name_rus, T.pcount, t.plo, c.NAME ||' / '||c.FIO nam, cast(p.date_period as varchar(25)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_kfh_postr_teh t, ar_kfh_catal c, kfh_spr_postr_teh s, periods p,export_period where c.id=t.id_catal and c.export_id = export_period.period and s.id=t.spr_postr_teh_id  and c.export_id = p.id and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"MONEY"_s,
         {{},
          uR"sql(select T.*, c.NAME ||' / '||c.FIO nam, cast(p.date_period as varchar(25)) perio, cast(export_period.actual_date as varchar(20)) pdate  from ar_kfh_money t, ar_kfh_catal c, periods p,export_period where c.id=t.id_catal and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"SOSTAV"_s,
         {{},
          uR"sql(select T.*, c.NAME ||' / '||c.FIO nam, cast(p.date_period as varchar(25)) perio, cast(export_period.actual_date as varchar(20)) pdate  from ar_kfh_sostav t, ar_kfh_catal c, periods p,export_period where c.id=t.id_catal and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"ZAKUP"_s,
         {uR"sql(select c.id,t.NAME, ZERNO, MASLYA, OVOSHI, PLODY, MOLOKO, MYASO, SHKURY, SHERST, PROCHEE, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_kpu_zakup t, ar_kpu_catal c, periods p,export_period where c.id=t.ID_KPU_CATAL and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s,
          uR"sql(select c.id,t.NAME, ZERNO, MASLYA, OVOSHI, PLODY, MOLOKO, MYASO, SHKURY, SHERST, PROCHEE, c.NAME ||' / '||FIO  nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_kpu_zakup t, ar_kfh_catal c, periods p,export_period where c.id=t.ID_KPU_CATAL  and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"DOP"_s,
         {uR"sql(select c.id,FIELD1, FIELD2, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_KPU_DOPOL t, ar_kpu_catal c, periods p,export_period where c.id=t.ID_KPU_CATAL and c.export_id = p.id and c.export_id = export_period.period and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s,
          uR"sql(select c.id,FIELD1, FIELD2, c.NAME ||' / '||FIO  nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_KPU_DOPOL t, ar_kfh_catal c, periods p,export_period where c.id=t.ID_KPU_CATAL  and c.export_id = export_period.period and c.export_id = p.id and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s}},
        {u"TT"_s,
         {uR"sql(select c.id,s.name_rus, KOL, TORG_SQ, c.street ||', '||coalesce(c.house,' ')||', '||coalesce(c.flat,' ') nam, cast(p.date_period as varchar(20)) perio, cast(export_period.actual_date as varchar(20)) pdate from ar_KPU_VTT t, ar_kpu_catal c, periods p, kpu_spr_svtt s,export_period  where c.id=t.ID_KPU_CATAL and s.id=t.SVTT_ID and c.export_id = export_period.period and c.export_id = p.id and c.export_id = t.export_id and c.id=? and export_period.isactive = 1)sql"_s,
          {}}},
    };
    // Same lifetime and const access as the register table: the reference stays valid until exit,
    // and a missing key can only be detected through value() or find(). A combination with no
    // history form (for example KPU on the farm book) yields an empty string from tableViewSql(),
    // as does any key outside these 18. The varchar(25) casts of perio in POSTR_OIL, POSTR_TEH,
    // MONEY and SOSTAV match their register forms, so in each key's pair the trailing column types
    // agree between the two modes.
    return statements;
}

} // namespace

// Returns the text for TableViewModel::open, or an empty QString when the key, book and mode have
// no statement. Only TableMode::Register selects the live table; any other mode value reads
// histories(). Only Book::Household selects the household form; any other book value takes the
// farm form. For example, ("ZEM", Farm, history mode) gives the ar_zem/ar_kfh_catal statement with
// one "?". ("KFH", Household, Register) gives an empty string, because KFH has only a farm form.
// An unknown key gives an empty string in every mode.
QString tableViewSql(const QString &key, Book book, TableMode mode)
{
    // KPUONE is not a key of either table, so without this branch it would end in an empty string.
    // In Register mode it returns the SRN register columns limited by kpu_srn.ID_KPU_CATAL=?, so
    // one parameter, the household id, must be bound. Its iin is returned as stored, without the
    // '|' marks the SRN statements add around it. In any other mode it returns an empty QString.
    // On this path book is never read, so both books get the same statement.
    if (key == "KPUONE"_L1) // the members of the open household, in either book
        return mode == TableMode::Register ? uR"sql(select kpu_catal.id, kpu_srn.por_nom,kpu_srn.fam,kpu_srn.im,kpu_srn.ot, kpu_srn.iin,kpu_srn.num_rodi,kpu_srn.num_supr,c.name_rus sid,c2.name_rus sid2,c3.name_rus sid3, kpu_spr_pz.name_rus pz,kpu_spr_sooo.name_rus sooo,kpu_spr_kn.name_rus kn, kpu_spr_spp.name_rus spp,kpu_spr_srogd.name_rus srogd,kpu_spr_suodh.name_rus suodh, kpu_srn.date_r,kpu_srn.date_sm,kpu_srn.date_f_br,kpu_srn.date_vd, kpu_srn.date_razv,kpu_srn.date_l_br,kpu_srn.date_in,kpu_srn.date_out, kpu_catal.street ||', '||kpu_catal.house||coalesce(', '||kpu_catal.flat,'') nam, cast('текущий' as varchar(20)) perio, cast(' ' as varchar(20)) pdate from kpu_srn inner join kpu_catal on (kpu_srn.id_kpu_catal = kpu_catal.id) left outer join kpu_spr_srogd on (kpu_srn.srogd_id = kpu_spr_srogd.id) left outer join kpu_spr_spp on (kpu_srn.pol_spp_id = kpu_spr_spp.id) left outer join kpu_spr_kn on (kpu_srn.kn_id = kpu_spr_kn.id) left outer join kpu_spr_suodh on (kpu_srn.suodh_id = kpu_spr_suodh.id) left outer join kpu_spr_sooo on (kpu_srn.sooo_id = kpu_spr_sooo.id) left outer join kpu_spr_pz on (kpu_srn.pz_id = kpu_spr_pz.id) left outer join kpu_spr_sid c on (kpu_srn.sid_id = c.id) left outer join kpu_spr_sid c2 on (kpu_srn.sid2_id = c2.id) left outer join kpu_spr_sid c3 on (kpu_srn.sid3_id = c3.id) where kpu_srn.ID_KPU_CATAL=?)sql"_s : QString();
    // Copies the chosen pair out of the static table; QString copies share their data implicitly,
    // so this copies no statement text. On a key not present, QHash::value returns a
    // default-constructed Statements whose two strings are empty, and that empty result flows
    // through the next line unchanged. For example, for "KFH" in Register mode, statements holds
    // an empty household string and the kfh_catal farm statement.
    const Statements statements = (mode == TableMode::Register ? registers() : histories()).value(key);
    // Picks the book's form from the pair. A form the table left as {} comes back as an empty
    // QString. For example, ("TT", Farm, any mode) returns empty because TT has only a household
    // form, and ("SOSTAV", Farm, Register) returns the kfh_sostav statement with no "?" mark.
    return book == Book::Household ? statements.household : statements.farm;
}
