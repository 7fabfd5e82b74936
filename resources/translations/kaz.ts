<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk_KZ" sourcelanguage="ru_RU">
<context>
    <name>AppException</name>
    <message>
        <source>База данных p1.fdb занята другой программой. Закройте другую программу и запустите программу снова.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не найден файл базы данных p1.fdb. Поместите файл базы данных p1.fdb в папку программы и запустите программу снова.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл p1.fdb не является базой данных программы или поврежден. Восстановите базу данных из резервной копии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть базу данных p1.fdb. Запустите программу снова; если ошибка повторится, обратитесь к администратору и сообщите ему подробности.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В базе данных p1.fdb нет таблицы или поля, которые нужны программе: это база другой программы или другой версии. Восстановите базу данных из резервной копии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка базы данных: действие не выполнено. Повторите его; если ошибка повторится, обратитесь к администратору и сообщите ему подробности.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookPages</name>
    <message>
        <source>Карточка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Список членов домох-ва</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Сведения о составе КФХ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Жилищные условия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Стоимость осн.фондов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сельскохозяйственная техника по видам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оборудование для переработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постр.для хранения с/х продукции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постр.для содер. с/х жив-х</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Емкости для нефтепрод-в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Теплицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пом-я для с/х техники</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7.Наличие торговых точек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8.Закупочные центры</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Срез уже имеется. Дата создания среза:</source>
        <comment>a1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия:</source>
        <comment>a2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создание среза успешно завершено</source>
        <comment>a3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обязательные поля в карточке домашнего хозяйства.</source>
        <comment>a4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Домохозяйство. Обязательные поля:</source>
        <comment>a5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пор.ном.</source>
        <comment>a6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отсутствуют данные по домохозяйству.</source>
        <comment>a7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жилище. Обязательные поля.</source>
        <comment>a8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отсутствуют данные по жилищу.</source>
        <comment>a9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Земледелие: &quot;Всего земли&quot; меньше суммы составляющих.</source>
        <comment>a10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справочники загружены!</source>
        <comment>a16</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <comment>a17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дублирование строк. Сохранение невозможно</source>
        <comment>a18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неправильный формат поля</source>
        <comment>a19</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имеются дочерние записи. Необходимо прежде удалить их.</source>
        <comment>a20</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица открыта в режиме чтения. Изменение и добавление данных невозможно</source>
        <comment>a21</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица открыта в режиме чтения. Удаление данных невозможно</source>
        <comment>a22</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновление данных невозможно</source>
        <comment>a23</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не определен като сельского округа. Работа программы невозможна</source>
        <comment>a24</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ловарник</source>
        <comment>a25</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Книга крестьянских хозяйств</source>
        <comment>a26</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закупочные центры</source>
        <comment>a27</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнительные сведения</source>
        <comment>a28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по составу не сохранены</source>
        <comment>a33</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по проживающим не сохранены</source>
        <comment>a34</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по временно проживающим не сохранены</source>
        <comment>a35</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по карточке не сохранены</source>
        <comment>a36</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по жилищу не сохранены</source>
        <comment>a37</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по стоимости не сохранены</source>
        <comment>a38</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по земледелию не сохранены</source>
        <comment>a39</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по животноводству не сохранены</source>
        <comment>a40</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по с/х технике не сохранены</source>
        <comment>a41</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по оборудованию не сохранены</source>
        <comment>a42</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по постр.для хранения с/х продукции не сохранены</source>
        <comment>a43</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по постр.для животных не сохранены</source>
        <comment>a44</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по постр.для нефтепродуктов не сохранены</source>
        <comment>a45</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по помещениям для техники не сохранены</source>
        <comment>a46</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по теплицам не сохранены</source>
        <comment>a47</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по торговым точкам не сохранены</source>
        <comment>a48</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по закуп.объединениям не сохранены</source>
        <comment>a49</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные по доп.сведениям не сохранены</source>
        <comment>a50</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение невозможно.Карточка пуста</source>
        <comment>a51</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс.размер поля - 9 знаков</source>
        <comment>a52</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол.кур больше или равно кол. кур-несушек</source>
        <comment>a57</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гр.1 должна быть больше гр.2</source>
        <comment>a63</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не заполнены обязательные поля (Порядковый номер,</source>
        <comment>a64</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фамилия, имя, дата рождения,отношение к первому члену ДХ, пол, национальность,</source>
        <comment>a65</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>образование, источники средств к существованию,ИИН)</source>
        <comment>a66</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если заполнено количество, необходимо заполнить торговую площадь</source>
        <comment>a67</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не заполнены обязательные поля (фамилия, имя, дата рождения,пол)</source>
        <comment>a68</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не заполнены обязательные поля (Лицевой счет, Улица, Дом)</source>
        <comment>a69</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Необходимо заполнить поле БИН или ИИН</source>
        <comment>a70</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сельхозугодья</source>
        <comment>a78</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Животноводство</source>
        <comment>a79</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постройки и сооружения</source>
        <comment>a80</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Водоемы</source>
        <comment>a81</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Общая площадь должна быть больше жилой</source>
        <comment>a84</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готово к загрузке КФХ</source>
        <comment>a85</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готово к загрузке ДХ</source>
        <comment>a86</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крестьянские хозяйства</source>
        <comment>a87</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Домашние хозяйства</source>
        <comment>a88</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Несоответствие версий баз данных</source>
        <comment>a89</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт данных завершен. Перезапустите программу.</source>
        <comment>a90</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>БД не обнаружена</source>
        <comment>a91</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загружено ДХ</source>
        <comment>a92</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загружено КФХ</source>
        <comment>a93</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле Источники средств к существованию должно быть 1</source>
        <comment>a108</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле Источники средств к существованию должно быть 2</source>
        <comment>a109</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле Источники средств к существованию должно быть 3</source>
        <comment>a110</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если заполнено оборудование для переработки, то необходимо указать количество</source>
        <comment>a114</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если заполнены Емкости для нефтепродуктов, то необходимо указать их количество и общий объем</source>
        <comment>a115</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если заполнены Помещения для с/х техники , то необходимо указать их количество и общую площадь</source>
        <comment>a116</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Газа&quot;</source>
        <comment>bl_gaz</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Горячего водоснабжения&quot;</source>
        <comment>bl_gor_voda</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Канализации&quot;</source>
        <comment>bl_kanal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Отопления&quot;</source>
        <comment>bl_otopl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У жилых домов не заполнены виды обязательных благоустройств: электричество, водоснабжение, отопление</source>
        <comment>bl_required</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Водоснабжения&quot;</source>
        <comment>bl_voda</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы действительно хотите экспортировать данные?</source>
        <comment>confirm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание! Хозяйство будет удалено полностью со всеми разделами и показателями! Вы действительно хотите удалить Хозяйство?</source>
        <comment>confirm_del</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы действительно хотите импортировать справочники?</source>
        <comment>confirm_spr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт среза успешно завершен</source>
        <comment>done_srez</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Excel не найден. Выполнение невозможно.</source>
        <comment>ExcelNotFound</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;А. Всего земли, находящейся в личной собственности на 1 января&quot; = &quot;под постройками&quot; + &quot;под сельскохозяйственными угодьями&quot; + &quot;прочие земли&quot;</source>
        <comment>flkVsegoZem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Земледелие: &quot;Всего земли, взятой в пользование&quot; меньше суммы составляющих.</source>
        <comment>flkVzyato</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Б. Всего земли, взятой в пользование у других землевладельцев на 1 июля&quot; &lt; &quot;пашни&quot; + &quot;пастбища&quot; + &quot;сенокосы&quot;</source>
        <comment>flkVzyatoZem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Земледелие: &quot;Посевная площадь всего&quot; меньше суммы составляющих.</source>
        <comment>flkZemPosev</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование электронных информационных ресурсов, содержащих персональные данные о физических лицах, в целях причинения им имущественного и (или) морального вреда, ограничения реализации прав и свобод, гарантированных законами Республики Казахстан влекут ответственность в соответствии со статьей 641 Кодекса Республики Казахстан об административных правонарушениях.<byte value="xd"/>
А также, в соответствии со статьей 27 Закона Республики Казахстан «О государственной статистике» работники органов государственной статистики несут ответственность за утрату, продажу, передачу и иное незаконное разглашение первичных статистических данных, статистической информации и (или) баз данных, позволяющих идентифицировать респондента, в порядке, установленном законами Республики Казахстан.</source>
        <comment>gtc_warrning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жилищные условия. Не указана ситуация дома.</source>
        <comment>hs_is_null</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жилищные условия. Не указана дата или причина выбытия.</source>
        <comment>hs_retire_null</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИИН должен быть 12 знаков</source>
        <comment>iin12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разные Типы жилого дома у одного Идентификационного кода дома</source>
        <comment>IKD</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rus</source>
        <comment>lng</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логин временно заблокирован за превышение неверных попыток входа в систему.</source>
        <comment>lock_login</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите правильное имя пользователя и пароль</source>
        <comment>login_failed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последний вход в систему</source>
        <comment>login_success</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последняя неудачная попытка входа в систему</source>
        <comment>login_unsuccess</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <comment>No</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите ОКЭД 5 знаков</source>
        <comment>oked5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на 1 января</source>
        <comment>polu1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на 1 июля</source>
        <comment>polu2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постройки для хранения сельскохозяйственной продукции и содержания скота, другие постройки</source>
        <comment>postr_all</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 комнатная квартира имеет жилую площадь &lt; 5, общую площадь &gt; 150</source>
        <comment>rzhf_1kom</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 комнатная квартира имеет жилую площадь &lt; 11, общую площадь &gt; 250</source>
        <comment>rzhf_2kom</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 комнатная квартира имеет жилую площадь &lt;16, общую площадь &gt; 400</source>
        <comment>rzhf_3kom</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 комнатная квартира имеет жилую площадь &lt; 28, общую площадь &gt; 700</source>
        <comment>rzhf_4kom</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 и более комнатная квартира имеет жилую площадь &lt; 36, общую площадь &gt; 5000</source>
        <comment>rzhf_5kom</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не заполнены обязательные поля (ИКД, тип жилого дома, вид собственности</source>
        <comment>RZHFOBPOL1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>количество комнат, материал стен, общая площадь, жилая площадь)</source>
        <comment>RZHFOBPOL2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <comment>sohranit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идет обработка данных. Подождите, пожалуйста...</source>
        <comment>splash</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сведения о наличии сельскохозяйственной техники и оборудования для переработки продукции сельского хозяйства</source>
        <comment>teh_obor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия</source>
        <comment>versionpr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание</source>
        <comment>vnimanie</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <comment>Yes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Земля, находящаяся в пользовании крестьянского или фермерского хозяйства, сданная (взятая) в аренду в пределах и вне пределов поселкового, сельского округа</source>
        <comment>zem_kfh</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Земля, находящаяся в личной собственности и пользовании</source>
        <comment>zem_kpu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В. Культуры многолетние</source>
        <comment>zem_mnogo_kfh</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Г. Культуры многолетние</source>
        <comment>zem_mnogo_kpu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Б. Посевная площадь всего на 1 июля, га</source>
        <comment>zem_posev_kfh</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В. Посевная площадь всего на 1 июля, в кв. м.</source>
        <comment>zem_posev_kpu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А. Всего земли, находя щейся в личной собствен ности на 1 января, га</source>
        <comment>zem_vsego_kfh</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А. Всего земли, находя щейся в личной собствен ности на 1 января, в кв. м.</source>
        <comment>zem_vsego_kpu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скот, являющийся личной собственностью хозяйства (голов)</source>
        <comment>zhiv_kfh</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скот, фактически находящийся в хозяйстве (голов)</source>
        <comment>zhiv_kpu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Календарь</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderStrip</name>
    <message>
        <source>Лицевой счет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Улица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Квартира</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФИО главы хозяйства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РНН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИИН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>БИН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФИО главы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карточка удалена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseholdCardPage</name>
    <message>
        <source>Лицевой счет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(по земельно-кадастровой книге)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрационный код адреса дома</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрационный код адреса квартиры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Улица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Квартира</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карточка удалена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HousingPage</name>
    <message>
        <source>электричество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>водопровод в доме (здании или квартире)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>водопровод вне дома (здания или квартиры)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>колодец, колонка или идентичный источник водоснабжения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доставка питьевой воды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>центральная канализация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прочая канализация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>центральное отопление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на твердом топливе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на жидком топливе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на газу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прочее отопление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>автономная отопление (от индивидуальных установок)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от электричества</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>энергия солнечного излучения  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>энергия ветра </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>топливо из органических отходов </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Центральное горячее водоснабжение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Горячее водоснабжение от индивидуальных водонагревателей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стационарная ванна или душ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Электроплита (напольная)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>газ сетевой (природный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>газ сжиженный (в балонах, газгольдерах)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идентификационный код дома*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идентификационный код квартиры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип жилого дома (квартиры):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ситуация дома*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дом жилой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дом выбыл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дата выбытия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>причина выбытия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид собственности жилого помещения (квартиры)*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>общая площадь*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>жилая площадь*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество комнат*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал наружных стен*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Год ввода в эксплуатацию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Благоустройство (да/нет)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от возобновляемых источников энергии:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Ошибка не понятные буквы, иероглифы и т.д.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка не понятные буквы, иероглифы и т.д., дубли по коду ИИН не допускаются.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LandPeriodSettings</name>
    <message>
        <source>А. Всего земли, в кв. м.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А. Всего земли, в га</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>Начало</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сменить период/като</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Реестр записей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История значений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка ФЛК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создание среза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт справочников</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XPBlue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XPOlive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XPSilver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сортировка по адресу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сортировка по лицевому счету</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Блокировка программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смена пароля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сельхозугодья (7р)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Животноводство (7ж)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постройки и сооружения (7ж)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Водоемы (7ж)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>национальный состав (чел.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>национальный состав (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уровень образования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>положение в занятости-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>положение в занятости-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>источники средств к существованию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>жилищные условия-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>жилищные условия-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>благоустройство жилых помещений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет о выбывших домах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация по половозрастному составу населения </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Книга домашних хозяйств</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Книга крестьянских хозяйств</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Казахский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сменить като</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Реестр членов домохозяйства</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MembersPage</name>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постоянно проживающие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Временно проживающие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порядковый номер*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фамилия*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИИН*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отношение к члену ДХ, записанному первым*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пол*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Национальность*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рождения*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>смерти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прибытия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выбытия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень образование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение в занятости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источники средств к существованию*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Временно проживает в данном населенном пункте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отметка о выбытии временно проживающих за пределы поселка, села, сельского округа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИИН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние в браке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата рождения*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обучающиеся в орга- низациях образования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Место пост.проживания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата прибытия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Откуда прибыл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Виды и группы скота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всего голов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в т.ч. молодняк до года</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отметка о выбытии</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordPolicy</name>
    <message>
        <source>Длина пароля не соответствует политике безопасности! Пароль должен содержать не менее 8-ми символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль не соответствует политике безопасности! Пароль не должен содержать только цифры!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль не соответствует политике безопасности! Пароль должен содержать символы !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль не соответствует политике безопасности! Пароль должен содержать заглавные буквы!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodList</name>
    <message>
        <source>Январь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Июль</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionGridColumns</name>
    <message>
        <source>Дата актуализации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карточка удалена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фамилия, имя, отчество главы крестьянского(фермерского) хозяйства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование крестьянского или фермерского хозяйства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>БИН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИИН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ (кадастровый номер земельного участка)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фактический адрес крестьянского или фермерского хозяйства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата удаления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всего земли</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>под постройками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>под сельскохозяйствен ными угодьями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пашни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>многолетние насаждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>залежь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пастбища</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сенокосы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прочие земли</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сдано в аренду земли</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>взято в аренду земли</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из них: пашни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из них: пастбища</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из них: сенокосы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Посевная площадь всего</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>зерновые (за исключением риса) и бобовые культуры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пшеница твердая озимая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пшеница твердая яровая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пшеница мягкая озимая сильная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пшеница мягкая озимая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пшеница мягкая яровая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пшеница яровая сильная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кукуруза (маис)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ячмень озимый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ячмень яровой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рожь озимая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рожь яровая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>овес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сорго (джугара)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>просо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>гречиха</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тритикале (пшенично-ржаной гибрид) озимый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тритикале (пшенично-ржаной гибрид) яровой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>смесь колосовых</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>овощи бобовые зеленые (свежие)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фасоль зеленая (свежая)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>горох зеленый (свежий)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>овощи бобовые сушеные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фасоль сушеная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нут (турецкий горох), сушеный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чечевица сушенная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>горох сушенная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>культуры зерновые прочие, не включенные в другие группировки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масличные культуры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена льна-кудряша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена горчицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена рапса озимого</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена рапса ярового (кольза)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена сурепки озимой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена сурепки яровой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена подсолнечника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена сафлора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бобы соевые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>орехи земляные, нелущеные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена масличные не включенные в другие группировки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рис, необрушенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Овощи и бахчевые, корнеплоды и клубнеплоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>спаржа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>капуста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>капуста кочанная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>капуста цветная </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>брокколи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ревень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>щавель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>укроп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>петрушка листовая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>салат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>овощи листовые или черенковые прочие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бахчевые культуры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>арбузы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дыни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>баклажаны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>огурцы открытого грунта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>помидоры открытого грунта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>перцы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тыква</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кабачки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>патиссоны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>культуры плодово-овощные, не включенные в другие группировки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>морковь столовая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чеснок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лук репчатый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лук-севок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лук-батун</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>овощи луковичные прочие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сельдерей корневой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>редис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свекла столовая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> редька</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>хрен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>корнеплоды, клубни или луковицы (без высокого содержания крахмала или инулина) прочие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>овощи свежие не включенные в другие группировки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свекла сахарная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>грибы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>картофель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Табак</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хлопок, очищенный или не очищенный от семян</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Культуры кормовые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>культуры кормовые корнеплодные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>культуры кормовые бахчевые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>культуры кормовые зерновые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>суданская трава</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>культуры кормовые зернобобовые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>культуры кормовые на силос (без кукурузы)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кукуруза на корм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>продукция из трав, выращенных на пашне (яровый сев)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>продукция из однолетних трав, выращенных на пашне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>продукция из многолетних трав, выращенных на пашне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>семена люцерны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укосная площадь многолетних трав посева прошлых лет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>культуры кормовые прочие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цветы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Культуры многолетние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>виноград</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>яблоки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>груши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>абрикосы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вишня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>персики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сливы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>терн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>плоды семечковые и косточковые прочие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>боярышник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>шиповник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ирга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ягоды и плоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>малина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>земляника (клубника)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>смородина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>крыжовник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ягоды и плоды, не включенные в другие группировки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>орехи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из нее вне пределов округа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скот крупный рогатый молочного стада, живой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>коровы молочного стада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>быки-производители молочного стада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скот крупный рогатый прочий и буйволы, живые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>коровы мясного стада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>быки-производители мясного стада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>волы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скот крупный рогатый молочно-мясного стада, живой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>коровы молочно-мясного стада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Овцы живые, голов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бараны - производители</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>овцематки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Козы живые, голов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>козлы-производители</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>козоматки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лошади животные семейства лошадиных  прочие, живые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>жеребцы-производители</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кобылы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мерины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ослы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мулы и лошаки </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верблюды и верблюдовые живые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верблюдоматки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верблюды - производители</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свиньи, живые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>хряки производители</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свиноматки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Домашняя птица живая, голов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>куры, живые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>куры-несушки родительского стада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>индюки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>гуси</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>утки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>цесарки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кролики домашние, живые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>перепелки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>страусы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фазаны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пчелосемьи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>олени, разведенные в хозяйсвах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звери пушные клеточного разведения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лисица клеточного разведения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>песец клеточного разведения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>норка клеточного разведения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Улов рыбы и других водных животных, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид техники</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование оборудования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид постройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вместимость(Тонн)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число скотомест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Единиц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>общ.емкость, куб.м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид помещения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>площадь, кв.м.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во(единиц)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вместимость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Овощей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цветов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грибов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочего</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Виды торговых точек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Торговая площадь (кв.м.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наим.закупочных объединений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зерно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масличные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Овощи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плоды и ягоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Молоко</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мясо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шкуры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шерсть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Занято в с/хпроизводстве членов крестьянского (фермерского) хозяйства - всего, человек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     из них женщины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привлечено наемных работников, человек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Занято в переработке с/х продукции и других видах деятельности - всего, человек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кадастровая (оценочная) стоимость земельного участка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоимость сельскохозяйственных машин и оборудования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоимость зданий и сооружений, находящихся на землях сельскохозяйственного назначения</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Система заблокированна на 5 минут.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неопределена версия базы. Возможно база не была обновлена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Несоответствие версии базы с версией исполняемого файла</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFSelPeriod</name>
    <message>
        <source>Период для работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите период</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите нас.пункт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В сельском округе нет ни одного населенного пункта. Выберите сельский округ в «Настройки».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выбран период. Выберите период в списке «Выберите период».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выбран населенный пункт. Выберите его в списке «Выберите нас.пункт».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFlogin</name>
    <message>
        <source>Вход в систему</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Лицевой счет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Улица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Квартира</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФИО главы хозяйства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приложение уже работает!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFproper</name>
    <message>
        <source>Персональные настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КАТО с.о.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование с.о.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФИО акима</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последняя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перечень населенных пунктов округа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFselkato</name>
    <message>
        <source>Выберите като</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нас. пункт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Область</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Район</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сельский округ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLogs</name>
    <message>
        <source>Журнал логирования</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmResetPassword</name>
    <message>
        <source>Смена пароля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Старый пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подтверждение пароля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверно введен старый пароль или пароли не совподают!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль успешно изменен!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
