<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk_KZ" sourcelanguage="ru_RU">
<context>
    <name>AppException</name>
    <message>
        <source>База данных p1.fdb занята другой программой. Закройте другую программу и запустите программу снова.</source>
        <translation>p1.fdb дерекқорын басқа бағдарлама пайдаланып отыр. Басқа бағдарламаны жабыңыз да, бағдарламаны қайта іске қосыңыз.</translation>
    </message>
    <message>
        <source>Не найден файл базы данных p1.fdb. Поместите файл базы данных p1.fdb в папку программы и запустите программу снова.</source>
        <translation>p1.fdb дерекқор файлы табылмады. p1.fdb дерекқор файлын бағдарлама қалтасына орналастырыңыз да, бағдарламаны қайта іске қосыңыз.</translation>
    </message>
    <message>
        <source>Файл p1.fdb не является базой данных программы или поврежден. Восстановите базу данных из резервной копии.</source>
        <translation>p1.fdb файлы бағдарламаның дерекқоры емес немесе зақымдалған. Дерекқорды сақтық көшірмеден қалпына келтіріңіз.</translation>
    </message>
    <message>
        <source>Не удалось открыть базу данных p1.fdb. Запустите программу снова; если ошибка повторится, обратитесь к администратору и сообщите ему подробности.</source>
        <translation>p1.fdb дерекқорын ашу мүмкін болмады. Бағдарламаны қайта іске қосыңыз; қате қайталанса, әкімшіге хабарласып, қате туралы толық мәліметтерді хабарлаңыз.</translation>
    </message>
    <message>
        <source>В базе данных p1.fdb нет таблицы или поля, которые нужны программе: это база другой программы или другой версии. Восстановите базу данных из резервной копии.</source>
        <translation>p1.fdb дерекқорында бағдарламаға қажетті кесте немесе өріс жоқ: бұл басқа бағдарламаның немесе басқа нұсқаның дерекқоры. Дерекқорды сақтық көшірмеден қалпына келтіріңіз.</translation>
    </message>
    <message>
        <source>Ошибка базы данных: действие не выполнено. Повторите его; если ошибка повторится, обратитесь к администратору и сообщите ему подробности.</source>
        <translation>Дерекқор қатесі: әрекет орындалмады. Оны қайталаңыз; қате қайталанса, әкімшіге хабарласып, қате туралы толық мәліметтерді хабарлаңыз.</translation>
    </message>
    <message>
        <source>Сервер базы данных недоступен. Проверьте, что компьютер-сервер включен и доступен по сети, и запустите программу снова; если ошибка повторится, обратитесь к администратору.</source>
        <translation>Дерекқор сервері қолжетімсіз. Сервер-компьютердің қосулы екенін және желі арқылы қолжетімді екенін тексеріп, бағдарламаны қайта іске қосыңыз; қате қайталанса, әкімшіге хабарласыңыз.</translation>
    </message>
    <message>
        <source>Сервер базы данных отклонил имя пользователя или пароль. Проверьте параметры user и password в разделе [DATABASE] файла ruvo.ini или обратитесь к администратору.</source>
        <translation>Дерекқор сервері пайдаланушы атын немесе құпиясөзді қабылдамады. ruvo.ini файлының [DATABASE] бөліміндегі user және password параметрлерін тексеріңіз немесе әкімшіге хабарласыңыз.</translation>
    </message>
    <message>
        <source>На сервере нет базы данных, указанной в параметре server раздела [DATABASE] файла ruvo.ini. Проверьте этот параметр или обратитесь к администратору.</source>
        <translation>ruvo.ini файлының [DATABASE] бөліміндегі server параметрінде көрсетілген дерекқор серверде жоқ. Осы параметрді тексеріңіз немесе әкімшіге хабарласыңыз.</translation>
    </message>
    <message>
        <source>Не удалось открыть базу данных на сервере. Запустите программу снова; если ошибка повторится, обратитесь к администратору и сообщите ему подробности.</source>
        <translation>Сервердегі дерекқорды ашу мүмкін болмады. Бағдарламаны қайта іске қосыңыз; қате қайталанса, әкімшіге хабарласып, толық мәліметті хабарлаңыз.</translation>
    </message>
    <message>
        <source>Запись изменил другой пользователь после того, как вы ее прочитали. Ваши изменения не сохранены: обновите данные и внесите изменения снова.</source>
        <translation>Сіз жазбаны оқығаннан кейін оны басқа пайдаланушы өзгертті. Сіздің өзгерістеріңіз сақталмады: деректерді жаңартып, өзгерістерді қайта енгізіңіз.</translation>
    </message>
    <message>
        <source>Связь с сервером базы данных потеряна: последнее действие не сохранено. Проверьте сеть и работу сервера и запустите программу снова.</source>
        <translation>Дерекқор серверімен байланыс үзілді: соңғы әрекет сақталмады. Желіні және сервердің жұмысын тексеріп, бағдарламаны қайта іске қосыңыз.</translation>
    </message>
    <message>
        <source>Создание среза</source>
        <translation>Кесінді жасау</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Импорт справочников</source>
        <translation>Анықтамалықтарды импорттау</translation>
    </message>
    <message>
        <source>Импорт данных</source>
        <translation>Деректерді импорттау</translation>
    </message>
    <message>
        <source>Корректировка КАТО</source>
        <translation>КАТО түзету</translation>
    </message>
    <message>
        <source>Сейчас другой пользователь выполняет срез или импорт данных. Действие не выполнено: повторите его, когда он закончит.</source>
        <translation>Қазір басқа пайдаланушы кесінді жасап немесе деректерді импорттап жатыр. Әрекет орындалмады: ол аяқтаған соң қайталаңыз.</translation>
    </message>
    <message>
        <source>«%1» сейчас выполняет другой пользователь. Повторите, когда он закончит.</source>
        <translation>«%1» әрекетін қазір басқа пайдаланушы орындап жатыр. Ол аяқтаған соң қайталаңыз.</translation>
    </message>
</context>
<context>
    <name>BookPages</name>
    <message>
        <source>Карточка</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <source>1.Список членов домох-ва</source>
        <translation>1.Үй шаруашылығы мүшелерінің тізімі</translation>
    </message>
    <message>
        <source>1.Сведения о составе КФХ</source>
        <translation>1.Ш(Ф)Қ құрамы туралы мәліметтер</translation>
    </message>
    <message>
        <source>2.Жилищные условия</source>
        <translation>2.Тұрғын үй жағдайлары</translation>
    </message>
    <message>
        <source>2.Стоимость осн.фондов</source>
        <translation>2.Негізгі қорлардың құны</translation>
    </message>
    <message>
        <source>Сельскохозяйственная техника по видам</source>
        <translation>Ауыл шаруашылығы техникасы түрлері бойынша</translation>
    </message>
    <message>
        <source>Оборудование для переработки</source>
        <translation>Өңдеуге арналған жабдықтар</translation>
    </message>
    <message>
        <source>Постр.для хранения с/х продукции</source>
        <translation>А/ш өнімін сақтауға арналған қора-жайлар</translation>
    </message>
    <message>
        <source>Постр.для содер. с/х жив-х</source>
        <translation>А/ш жануарларын ұстауға арналған қора-жайлар</translation>
    </message>
    <message>
        <source>Емкости для нефтепрод-в</source>
        <translation>Мұнай өнімдеріне арналған сыйымдылықтар</translation>
    </message>
    <message>
        <source>Теплицы</source>
        <translation>Жылыжайлар</translation>
    </message>
    <message>
        <source>Пом-я для с/х техники</source>
        <translation>А/ш техникасына арналған үй-жайлар</translation>
    </message>
    <message>
        <source>7.Наличие торговых точек</source>
        <translation>7.Сауда нүктелерінің болуы</translation>
    </message>
    <message>
        <source>8.Закупочные центры</source>
        <translation>8.Сатып алу орталықтары</translation>
    </message>
</context>
<context>
    <name>CardCopier</name>
    <message>
        <source>Столбцы таблицы %1 в выбранной базе не совпадают со столбцами рабочей базы: базы разных версий программы.</source>
        <translation>Таңдалған дерекқордағы %1 кестесінің бағандары жұмыс дерекқорының бағандарына сәйкес келмейді: дерекқорлар бағдарламаның әртүрлі нұсқаларына жатады.</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Срез уже имеется. Дата создания среза:</source>
        <comment>a1</comment>
        <translation>Кесінді бұрыннан бар. Кесіндінің жасалған күні:</translation>
    </message>
    <message>
        <source>Версия:</source>
        <comment>a2</comment>
        <translation>Нұсқа:</translation>
    </message>
    <message>
        <source>Создание среза успешно завершено</source>
        <comment>a3</comment>
        <translation>Кесінді сәтті жасалды</translation>
    </message>
    <message>
        <source>Обязательные поля в карточке домашнего хозяйства.</source>
        <comment>a4</comment>
        <translation>Үй шаруашылығы карточкасындағы міндетті өрістер.</translation>
    </message>
    <message>
        <source>Домохозяйство. Обязательные поля:</source>
        <comment>a5</comment>
        <translation>Үй шаруашылығы. Міндетті өрістер:</translation>
    </message>
    <message>
        <source>пор.ном.</source>
        <comment>a6</comment>
        <translation>рет. нөм.</translation>
    </message>
    <message>
        <source>Отсутствуют данные по домохозяйству.</source>
        <comment>a7</comment>
        <translation>Үй шаруашылығы бойынша деректер жоқ.</translation>
    </message>
    <message>
        <source>Жилище. Обязательные поля.</source>
        <comment>a8</comment>
        <translation>Тұрғын үй. Міндетті өрістер.</translation>
    </message>
    <message>
        <source>Отсутствуют данные по жилищу.</source>
        <comment>a9</comment>
        <translation>Тұрғын үй бойынша деректер жоқ.</translation>
    </message>
    <message>
        <source>Земледелие: &quot;Всего земли&quot; меньше суммы составляющих.</source>
        <comment>a10</comment>
        <translation>Егіншілік: &quot;Барлық жер&quot; құрамдас бөліктерінің қосындысынан аз.</translation>
    </message>
    <message>
        <source>Справочники загружены!</source>
        <comment>a16</comment>
        <translation>Анықтамалықтар жүктелді!</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <comment>a17</comment>
        <translation>Файл табылмады</translation>
    </message>
    <message>
        <source>Дублирование строк. Сохранение невозможно</source>
        <comment>a18</comment>
        <translation>Жолдар қайталанған. Сақтау мүмкін емес</translation>
    </message>
    <message>
        <source>Неправильный формат поля</source>
        <comment>a19</comment>
        <translation>Өріс пішімі дұрыс емес</translation>
    </message>
    <message>
        <source>Имеются дочерние записи. Необходимо прежде удалить их.</source>
        <comment>a20</comment>
        <translation>Еншілес жазбалар бар. Алдымен оларды жою қажет.</translation>
    </message>
    <message>
        <source>Таблица открыта в режиме чтения. Изменение и добавление данных невозможно</source>
        <comment>a21</comment>
        <translation>Кесте оқу режимінде ашылған. Деректерді өзгерту және қосу мүмкін емес</translation>
    </message>
    <message>
        <source>Таблица открыта в режиме чтения. Удаление данных невозможно</source>
        <comment>a22</comment>
        <translation>Кесте оқу режимінде ашылған. Деректерді жою мүмкін емес</translation>
    </message>
    <message>
        <source>Обновление данных невозможно</source>
        <comment>a23</comment>
        <translation>Деректерді жаңарту мүмкін емес</translation>
    </message>
    <message>
        <source>Не определен като сельского округа. Работа программы невозможна</source>
        <comment>a24</comment>
        <translation>Ауылдық округтің КАТО коды анықталмаған. Бағдарлама жұмыс істей алмайды</translation>
    </message>
    <message>
        <source>Ловарник</source>
        <comment>a25</comment>
        <translation>Үй шаруашылықтары кітабы</translation>
    </message>
    <message>
        <source>Книга крестьянских хозяйств</source>
        <comment>a26</comment>
        <translation>Шаруа қожалықтарының кітабы</translation>
    </message>
    <message>
        <source>Закупочные центры</source>
        <comment>a27</comment>
        <translation>Сатып алу орталықтары</translation>
    </message>
    <message>
        <source>Дополнительные сведения</source>
        <comment>a28</comment>
        <translation>Қосымша мәліметтер</translation>
    </message>
    <message>
        <source>Данные по составу не сохранены</source>
        <comment>a33</comment>
        <translation>Құрамы бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по проживающим не сохранены</source>
        <comment>a34</comment>
        <translation>Тұрып жатқандар бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по временно проживающим не сохранены</source>
        <comment>a35</comment>
        <translation>Уақытша тұрып жатқандар бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по карточке не сохранены</source>
        <comment>a36</comment>
        <translation>Карточка бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по жилищу не сохранены</source>
        <comment>a37</comment>
        <translation>Тұрғын үй бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по стоимости не сохранены</source>
        <comment>a38</comment>
        <translation>Құны бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по земледелию не сохранены</source>
        <comment>a39</comment>
        <translation>Егіншілік бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по животноводству не сохранены</source>
        <comment>a40</comment>
        <translation>Мал шаруашылығы бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по с/х технике не сохранены</source>
        <comment>a41</comment>
        <translation>А/ш техникасы бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по оборудованию не сохранены</source>
        <comment>a42</comment>
        <translation>Жабдықтар бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по постр.для хранения с/х продукции не сохранены</source>
        <comment>a43</comment>
        <translation>А/ш өнімін сақтауға арналған қора-жайлар бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по постр.для животных не сохранены</source>
        <comment>a44</comment>
        <translation>Жануарларға арналған қора-жайлар бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по постр.для нефтепродуктов не сохранены</source>
        <comment>a45</comment>
        <translation>Мұнай өнімдеріне арналған қора-жайлар бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по помещениям для техники не сохранены</source>
        <comment>a46</comment>
        <translation>Техникаға арналған үй-жайлар бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по теплицам не сохранены</source>
        <comment>a47</comment>
        <translation>Жылыжайлар бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по торговым точкам не сохранены</source>
        <comment>a48</comment>
        <translation>Сауда нүктелері бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по закуп.объединениям не сохранены</source>
        <comment>a49</comment>
        <translation>Сатып алу бірлестіктері бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Данные по доп.сведениям не сохранены</source>
        <comment>a50</comment>
        <translation>Қосымша мәліметтер бойынша деректер сақталмады</translation>
    </message>
    <message>
        <source>Сохранение невозможно.Карточка пуста</source>
        <comment>a51</comment>
        <translation>Сақтау мүмкін емес. Карточка бос</translation>
    </message>
    <message>
        <source>Макс.размер поля - 9 знаков</source>
        <comment>a52</comment>
        <translation>Өрістің ең үлкен өлшемі - 9 таңба</translation>
    </message>
    <message>
        <source>Кол.кур больше или равно кол. кур-несушек</source>
        <comment>a57</comment>
        <translation>Тауықтар саны жұмыртқалайтын тауықтар санынан көп немесе оған тең</translation>
    </message>
    <message>
        <source>Гр.1 должна быть больше гр.2</source>
        <comment>a63</comment>
        <translation>1-баған 2-бағаннан үлкен болуы тиіс</translation>
    </message>
    <message>
        <source>Не заполнены обязательные поля (Порядковый номер,</source>
        <comment>a64</comment>
        <translation>Міндетті өрістер толтырылмаған (Реттік нөмірі,</translation>
    </message>
    <message>
        <source>фамилия, имя, дата рождения,отношение к первому члену ДХ, пол, национальность,</source>
        <comment>a65</comment>
        <translation>тегі, аты, туған күні, ҮШ бірінші мүшесіне туыстық қатынасы, жынысы, ұлты,</translation>
    </message>
    <message>
        <source>образование, источники средств к существованию,ИИН)</source>
        <comment>a66</comment>
        <translation>білімі, күнкөріс қаражатының көздері, ЖСН)</translation>
    </message>
    <message>
        <source>Если заполнено количество, необходимо заполнить торговую площадь</source>
        <comment>a67</comment>
        <translation>Саны толтырылса, сауда алаңын толтыру қажет</translation>
    </message>
    <message>
        <source>Не заполнены обязательные поля (фамилия, имя, дата рождения,пол)</source>
        <comment>a68</comment>
        <translation>Міндетті өрістер толтырылмаған (тегі, аты, туған күні, жынысы)</translation>
    </message>
    <message>
        <source>Не заполнены обязательные поля (Лицевой счет, Улица, Дом)</source>
        <comment>a69</comment>
        <translation>Міндетті өрістер толтырылмаған (Дербес шот, Көше, Үй)</translation>
    </message>
    <message>
        <source>Необходимо заполнить поле БИН или ИИН</source>
        <comment>a70</comment>
        <translation>БСН немесе ЖСН өрісін толтыру қажет</translation>
    </message>
    <message>
        <source>Сельхозугодья</source>
        <comment>a78</comment>
        <translation>Ауыл шаруашылығы алқаптары</translation>
    </message>
    <message>
        <source>Животноводство</source>
        <comment>a79</comment>
        <translation>Мал шаруашылығы</translation>
    </message>
    <message>
        <source>Постройки и сооружения</source>
        <comment>a80</comment>
        <translation>Қора-жайлар мен құрылыстар</translation>
    </message>
    <message>
        <source>Водоемы</source>
        <comment>a81</comment>
        <translation>Су айдындары</translation>
    </message>
    <message>
        <source>Общая площадь должна быть больше жилой</source>
        <comment>a84</comment>
        <translation>Жалпы алаң тұрғын алаңнан үлкен болуы тиіс</translation>
    </message>
    <message>
        <source>Готово к загрузке КФХ</source>
        <comment>a85</comment>
        <translation>Ш(Ф)Қ жүктеуге дайын</translation>
    </message>
    <message>
        <source>Готово к загрузке ДХ</source>
        <comment>a86</comment>
        <translation>ҮШ жүктеуге дайын</translation>
    </message>
    <message>
        <source>Крестьянские хозяйства</source>
        <comment>a87</comment>
        <translation>Шаруа қожалықтары</translation>
    </message>
    <message>
        <source>Домашние хозяйства</source>
        <comment>a88</comment>
        <translation>Үй шаруашылықтары</translation>
    </message>
    <message>
        <source>Несоответствие версий баз данных</source>
        <comment>a89</comment>
        <translation>Дерекқор нұсқалары сәйкес келмейді</translation>
    </message>
    <message>
        <source>Импорт данных завершен. Перезапустите программу.</source>
        <comment>a90</comment>
        <translation>Деректерді импорттау аяқталды. Бағдарламаны қайта іске қосыңыз.</translation>
    </message>
    <message>
        <source>БД не обнаружена</source>
        <comment>a91</comment>
        <translation>Дерекқор табылмады</translation>
    </message>
    <message>
        <source>Загружено ДХ</source>
        <comment>a92</comment>
        <translation>Жүктелген ҮШ</translation>
    </message>
    <message>
        <source>Загружено КФХ</source>
        <comment>a93</comment>
        <translation>Жүктелген Ш(Ф)Қ</translation>
    </message>
    <message>
        <source>Поле Источники средств к существованию должно быть 1</source>
        <comment>a108</comment>
        <translation>Күнкөріс қаражатының көздері өрісі 1 болуы тиіс</translation>
    </message>
    <message>
        <source>Поле Источники средств к существованию должно быть 2</source>
        <comment>a109</comment>
        <translation>Күнкөріс қаражатының көздері өрісі 2 болуы тиіс</translation>
    </message>
    <message>
        <source>Поле Источники средств к существованию должно быть 3</source>
        <comment>a110</comment>
        <translation>Күнкөріс қаражатының көздері өрісі 3 болуы тиіс</translation>
    </message>
    <message>
        <source>Если заполнено оборудование для переработки, то необходимо указать количество</source>
        <comment>a114</comment>
        <translation>Өңдеуге арналған жабдықтар толтырылса, олардың санын көрсету қажет</translation>
    </message>
    <message>
        <source>Если заполнены Емкости для нефтепродуктов, то необходимо указать их количество и общий объем</source>
        <comment>a115</comment>
        <translation>Мұнай өнімдеріне арналған сыйымдылықтар толтырылса, олардың саны мен жалпы көлемін көрсету қажет</translation>
    </message>
    <message>
        <source>Если заполнены Помещения для с/х техники , то необходимо указать их количество и общую площадь</source>
        <comment>a116</comment>
        <translation>А/ш техникасына арналған үй-жайлар толтырылса, олардың саны мен жалпы алаңын көрсету қажет</translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Газа&quot;</source>
        <comment>bl_gaz</comment>
        <translation>Абаттандыру: &quot;Газ&quot; түрлерінің біреуі ғана көрсетілуі тиіс</translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Горячего водоснабжения&quot;</source>
        <comment>bl_gor_voda</comment>
        <translation>Абаттандыру: &quot;Ыстық сумен жабдықтау&quot; түрлерінің біреуі ғана көрсетілуі тиіс</translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Канализации&quot;</source>
        <comment>bl_kanal</comment>
        <translation>Абаттандыру: &quot;Кәріз&quot; түрлерінің біреуі ғана көрсетілуі тиіс</translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Отопления&quot;</source>
        <comment>bl_otopl</comment>
        <translation>Абаттандыру: &quot;Жылыту&quot; түрлерінің біреуі ғана көрсетілуі тиіс</translation>
    </message>
    <message>
        <source>У жилых домов не заполнены виды обязательных благоустройств: электричество, водоснабжение, отопление</source>
        <comment>bl_required</comment>
        <translation>Тұрғын үйлерде абаттандырудың міндетті түрлері толтырылмаған: электр, сумен жабдықтау, жылыту</translation>
    </message>
    <message>
        <source>Благоустройство: Должен быть указан только один вид &quot;Водоснабжения&quot;</source>
        <comment>bl_voda</comment>
        <translation>Абаттандыру: &quot;Сумен жабдықтау&quot; түрлерінің біреуі ғана көрсетілуі тиіс</translation>
    </message>
    <message>
        <source>Вы действительно хотите экспортировать данные?</source>
        <comment>confirm</comment>
        <translation>Деректерді шынымен экспорттағыңыз келе ме?</translation>
    </message>
    <message>
        <source>Внимание! Хозяйство будет удалено полностью со всеми разделами и показателями! Вы действительно хотите удалить Хозяйство?</source>
        <comment>confirm_del</comment>
        <translation>Назар аударыңыз! Шаруашылық барлық бөлімдерімен және көрсеткіштерімен бірге толығымен жойылады! Шаруашылықты шынымен жойғыңыз келе ме?</translation>
    </message>
    <message>
        <source>Вы действительно хотите импортировать справочники?</source>
        <comment>confirm_spr</comment>
        <translation>Анықтамалықтарды шынымен импорттағыңыз келе ме?</translation>
    </message>
    <message>
        <source>Экспорт среза успешно завершен</source>
        <comment>done_srez</comment>
        <translation>Кесіндіні экспорттау сәтті аяқталды</translation>
    </message>
    <message>
        <source>Microsoft Excel не найден. Выполнение невозможно.</source>
        <comment>ExcelNotFound</comment>
        <translation>Microsoft Excel табылмады. Орындау мүмкін емес.</translation>
    </message>
    <message>
        <source>&quot;А. Всего земли, находящейся в личной собственности на 1 января&quot; = &quot;под постройками&quot; + &quot;под сельскохозяйственными угодьями&quot; + &quot;прочие земли&quot;</source>
        <comment>flkVsegoZem</comment>
        <translation>&quot;А. 1 қаңтардағы жағдай бойынша жеке меншіктегі барлық жер&quot; = &quot;құрылыстар астындағы&quot; + &quot;ауыл шаруашылығы алқаптары астындағы&quot; + &quot;басқа жерлер&quot;</translation>
    </message>
    <message>
        <source>Земледелие: &quot;Всего земли, взятой в пользование&quot; меньше суммы составляющих.</source>
        <comment>flkVzyato</comment>
        <translation>Егіншілік: &quot;Пайдалануға алынған барлық жер&quot; құрамдас бөліктерінің қосындысынан аз.</translation>
    </message>
    <message>
        <source>&quot;Б. Всего земли, взятой в пользование у других землевладельцев на 1 июля&quot; &lt; &quot;пашни&quot; + &quot;пастбища&quot; + &quot;сенокосы&quot;</source>
        <comment>flkVzyatoZem</comment>
        <translation>&quot;Б. 1 шілдедегі жағдай бойынша басқа жер иеленушілерден пайдалануға алынған барлық жер&quot; &lt; &quot;егістік&quot; + &quot;жайылымдар&quot; + &quot;шабындықтар&quot;</translation>
    </message>
    <message>
        <source>Земледелие: &quot;Посевная площадь всего&quot; меньше суммы составляющих.</source>
        <comment>flkZemPosev</comment>
        <translation>Егіншілік: &quot;Барлық егіс алаңы&quot; құрамдас бөліктерінің қосындысынан аз.</translation>
    </message>
    <message>
        <source>Использование электронных информационных ресурсов, содержащих персональные данные о физических лицах, в целях причинения им имущественного и (или) морального вреда, ограничения реализации прав и свобод, гарантированных законами Республики Казахстан влекут ответственность в соответствии со статьей 641 Кодекса Республики Казахстан об административных правонарушениях.<byte value="xd"/>
А также, в соответствии со статьей 27 Закона Республики Казахстан «О государственной статистике» работники органов государственной статистики несут ответственность за утрату, продажу, передачу и иное незаконное разглашение первичных статистических данных, статистической информации и (или) баз данных, позволяющих идентифицировать респондента, в порядке, установленном законами Республики Казахстан.</source>
        <comment>gtc_warrning</comment>
        <translation>Жеке тұлғалар туралы дербес деректері бар электрондық ақпараттық ресурстарды оларға мүліктік және (немесе) моральдық зиян келтіру, Қазақстан Республикасының заңдарымен кепілдік берілген құқықтар мен бостандықтарды іске асыруды шектеу мақсатында пайдалану Қазақстан Республикасының Әкімшілік құқық бұзушылық туралы кодексінің 641-бабына сәйкес жауаптылыққа әкеп соғады.</translation>
    </message>
    <message>
        <source>Жилищные условия. Не указана ситуация дома.</source>
        <comment>hs_is_null</comment>
        <translation>Тұрғын үй жағдайлары. Үйдің жай-күйі көрсетілмеген.</translation>
    </message>
    <message>
        <source>Жилищные условия. Не указана дата или причина выбытия.</source>
        <comment>hs_retire_null</comment>
        <translation>Тұрғын үй жағдайлары. Есептен шығу күні немесе себебі көрсетілмеген.</translation>
    </message>
    <message>
        <source>ИИН должен быть 12 знаков</source>
        <comment>iin12</comment>
        <translation>ЖСН 12 таңбадан тұруы тиіс</translation>
    </message>
    <message>
        <source>Разные Типы жилого дома у одного Идентификационного кода дома</source>
        <comment>IKD</comment>
        <translation>Үйдің бір сәйкестендіру кодында тұрғын үйдің әртүрлі түрлері көрсетілген</translation>
    </message>
    <message>
        <source>rus</source>
        <comment>lng</comment>
        <translation>kaz</translation>
    </message>
    <message>
        <source>Логин временно заблокирован за превышение неверных попыток входа в систему.</source>
        <comment>lock_login</comment>
        <translation>Жүйеге кірудің қате әрекеттері шектен асқаны үшін логин уақытша бұғатталды.</translation>
    </message>
    <message>
        <source>Введите правильное имя пользователя и пароль</source>
        <comment>login_failed</comment>
        <translation>Пайдаланушының дұрыс атын және құпиясөзін енгізіңіз</translation>
    </message>
    <message>
        <source>Последний вход в систему</source>
        <comment>login_success</comment>
        <translation>Жүйеге соңғы кіру</translation>
    </message>
    <message>
        <source>Последняя неудачная попытка входа в систему</source>
        <comment>login_unsuccess</comment>
        <translation>Жүйеге кірудің соңғы сәтсіз әрекеті</translation>
    </message>
    <message>
        <source>Нет</source>
        <comment>No</comment>
        <translation>Жоқ</translation>
    </message>
    <message>
        <source>Выберите ОКЭД 5 знаков</source>
        <comment>oked5</comment>
        <translation>5 таңбалы ЭҚЖЖ таңдаңыз</translation>
    </message>
    <message>
        <source>на 1 января</source>
        <comment>polu1</comment>
        <translation>1 қаңтардағы жағдай бойынша</translation>
    </message>
    <message>
        <source>на 1 июля</source>
        <comment>polu2</comment>
        <translation>1 шілдедегі жағдай бойынша</translation>
    </message>
    <message>
        <source>Постройки для хранения сельскохозяйственной продукции и содержания скота, другие постройки</source>
        <comment>postr_all</comment>
        <translation>Ауыл шаруашылығы өнімін сақтауға және мал ұстауға арналған қора-жайлар, басқа да қора-жайлар</translation>
    </message>
    <message>
        <source>1 комнатная квартира имеет жилую площадь &lt; 5, общую площадь &gt; 150</source>
        <comment>rzhf_1kom</comment>
        <translation>1 бөлмелі пәтердің тұрғын алаңы &lt; 5, жалпы алаңы &gt; 150</translation>
    </message>
    <message>
        <source>2 комнатная квартира имеет жилую площадь &lt; 11, общую площадь &gt; 250</source>
        <comment>rzhf_2kom</comment>
        <translation>2 бөлмелі пәтердің тұрғын алаңы &lt; 11, жалпы алаңы &gt; 250</translation>
    </message>
    <message>
        <source>3 комнатная квартира имеет жилую площадь &lt;16, общую площадь &gt; 400</source>
        <comment>rzhf_3kom</comment>
        <translation>3 бөлмелі пәтердің тұрғын алаңы &lt;16, жалпы алаңы &gt; 400</translation>
    </message>
    <message>
        <source>4 комнатная квартира имеет жилую площадь &lt; 28, общую площадь &gt; 700</source>
        <comment>rzhf_4kom</comment>
        <translation>4 бөлмелі пәтердің тұрғын алаңы &lt; 28, жалпы алаңы &gt; 700</translation>
    </message>
    <message>
        <source>5 и более комнатная квартира имеет жилую площадь &lt; 36, общую площадь &gt; 5000</source>
        <comment>rzhf_5kom</comment>
        <translation>5 және одан көп бөлмелі пәтердің тұрғын алаңы &lt; 36, жалпы алаңы &gt; 5000</translation>
    </message>
    <message>
        <source>Не заполнены обязательные поля (ИКД, тип жилого дома, вид собственности</source>
        <comment>RZHFOBPOL1</comment>
        <translation>Міндетті өрістер толтырылмаған (ИКД, тұрғын үй түрі, меншік түрі</translation>
    </message>
    <message>
        <source>количество комнат, материал стен, общая площадь, жилая площадь)</source>
        <comment>RZHFOBPOL2</comment>
        <translation>бөлмелер саны, қабырға материалы, жалпы алаң, тұрғын алаң)</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <comment>sohranit</comment>
        <translation>Сақтау</translation>
    </message>
    <message>
        <source>Идет обработка данных. Подождите, пожалуйста...</source>
        <comment>splash</comment>
        <translation>Деректер өңделуде. Күте тұрыңыз...</translation>
    </message>
    <message>
        <source>Сведения о наличии сельскохозяйственной техники и оборудования для переработки продукции сельского хозяйства</source>
        <comment>teh_obor</comment>
        <translation>Ауыл шаруашылығы техникасының және ауыл шаруашылығы өнімдерін өңдеуге арналған жабдықтардың болуы туралы мәліметтер</translation>
    </message>
    <message>
        <source>Версия</source>
        <comment>versionpr</comment>
        <translation>Нұсқа</translation>
    </message>
    <message>
        <source>Внимание</source>
        <comment>vnimanie</comment>
        <translation>Назар аударыңыз</translation>
    </message>
    <message>
        <source>Да</source>
        <comment>Yes</comment>
        <translation>Иә</translation>
    </message>
    <message>
        <source>Земля, находящаяся в пользовании крестьянского или фермерского хозяйства, сданная (взятая) в аренду в пределах и вне пределов поселкового, сельского округа</source>
        <comment>zem_kfh</comment>
        <translation>Шаруа немесе фермер қожалығының пайдалануындағы, кенттік, ауылдық округ шегінде және одан тыс жерлерде жалға берілген (алынған) жер</translation>
    </message>
    <message>
        <source>Земля, находящаяся в личной собственности и пользовании</source>
        <comment>zem_kpu</comment>
        <translation>Жеке меншіктегі және пайдаланудағы жер</translation>
    </message>
    <message>
        <source>В. Культуры многолетние</source>
        <comment>zem_mnogo_kfh</comment>
        <translation>В. Көпжылдық дақылдар</translation>
    </message>
    <message>
        <source>Г. Культуры многолетние</source>
        <comment>zem_mnogo_kpu</comment>
        <translation>Г. Көпжылдық дақылдар</translation>
    </message>
    <message>
        <source>Б. Посевная площадь всего на 1 июля, га</source>
        <comment>zem_posev_kfh</comment>
        <translation>Б. 1 шілдедегі жағдай бойынша барлық егіс алаңы, га</translation>
    </message>
    <message>
        <source>В. Посевная площадь всего на 1 июля, в кв. м.</source>
        <comment>zem_posev_kpu</comment>
        <translation>В. 1 шілдедегі жағдай бойынша барлық егіс алаңы, ш. м.</translation>
    </message>
    <message>
        <source>А. Всего земли, находя щейся в личной собствен ности на 1 января, га</source>
        <comment>zem_vsego_kfh</comment>
        <translation>А. 1 қаңтардағы жағдай бойынша жеке меншіктегі барлық жер, га</translation>
    </message>
    <message>
        <source>А. Всего земли, находя щейся в личной собствен ности на 1 января, в кв. м.</source>
        <comment>zem_vsego_kpu</comment>
        <translation>А. 1 қаңтардағы жағдай бойынша жеке меншіктегі барлық жер, ш. м.</translation>
    </message>
    <message>
        <source>Скот, являющийся личной собственностью хозяйства (голов)</source>
        <comment>zhiv_kfh</comment>
        <translation>Шаруашылықтың жеке меншігіндегі мал (бас)</translation>
    </message>
    <message>
        <source>Скот, фактически находящийся в хозяйстве (голов)</source>
        <comment>zhiv_kpu</comment>
        <translation>Шаруашылықта іс жүзінде бар мал (бас)</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Календарь</source>
        <translation>Күнтізбе</translation>
    </message>
</context>
<context>
    <name>ExpandableGroup</name>
    <message>
        <source>Нажмите для раскрытия полного перечня</source>
        <translation>Толық тізімді ашу үшін басыңыз</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Сохраняем книгу</source>
        <translation>Кітапты сақтау</translation>
    </message>
    <message>
        <source>Книги</source>
        <translation>Кітаптар</translation>
    </message>
    <message>
        <source>Запись раздела %1 (%2 из %3)...</source>
        <translation>%1 бөлімі жазылуда (%3 ішінен %2)...</translation>
    </message>
    <message>
        <source>Файл книг не создан. Проверьте, что в выбранной папке можно сохранять файлы и на диске достаточно места, и повторите экспорт.</source>
        <translation>Кітаптар файлы жасалмады. Таңдалған қалтаға файл сақтауға болатынын және дискіде орын жеткілікті екенін тексеріп, экспортты қайталаңыз.</translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>В файле макета %1 нет отчета %2. Восстановите файл из дистрибутива программы.</source>
        <translation>%1 макет файлында %2 есебі жоқ. Файлды бағдарламаның дистрибутивінен қалпына келтіріңіз.</translation>
    </message>
</context>
<context>
    <name>FarmCardPage</name>
    <message>
        <source>БИН</source>
        <translation>БСН</translation>
    </message>
    <message>
        <source>ИИН</source>
        <translation>ЖСН</translation>
    </message>
    <message>
        <source>Фамилия, имя, отчество главы крестьянского(фермерского) хозяйства</source>
        <translation>Шаруа (фермер) қожалығы басшысының тегі, аты, әкесінің аты</translation>
    </message>
    <message>
        <source>Наименование крестьянского или фермерского хозяйства</source>
        <translation>Шаруа немесе фермер қожалығының атауы</translation>
    </message>
    <message>
        <source>№ (кадастровый номер земельного участка)</source>
        <translation>№ (жер учаскесінің кадастрлық нөмірі)</translation>
    </message>
    <message>
        <source>Фактический адрес крестьянского или фермерского хозяйства</source>
        <translation>Шаруа немесе фермер қожалығының нақты мекенжайы</translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation>Өзектендірілген күні</translation>
    </message>
    <message>
        <source>Карточка удалена</source>
        <translation>Карточка жойылды</translation>
    </message>
</context>
<context>
    <name>FarmCardSave</name>
    <message>
        <source>Должно быть заполнено только одно поле: или ИИН или БИН!</source>
        <translation>Тек бір өріс толтырылуы керек: не ЖСН, не БСН!</translation>
    </message>
    <message>
        <source>ИИН должен быть 12!</source>
        <translation>ЖСН 12 таңбадан тұруы керек!</translation>
    </message>
    <message>
        <source>БИН должен быть 12 или 16 знаков!</source>
        <translation>БСН 12 немесе 16 таңбадан тұруы керек!</translation>
    </message>
</context>
<context>
    <name>FarmSectionsSave</name>
    <message>
        <source>«из них женщин» меньше или равно «Занято в с/х производстве членов крестьянского или фермерского хозяйства»</source>
        <translation>«оның ішінде әйелдер» «Шаруа немесе фермер қожалығы мүшелерінің а/ш өндірісінде жұмыспен қамтылғаны» көрсеткішінен кем немесе оған тең</translation>
    </message>
    <message>
        <source>«Занято в с/х производстве членов крестьянского или фермерского хозяйства» ≥ «Привлечено наемных работников»</source>
        <translation>«Шаруа немесе фермер қожалығы мүшелерінің а/ш өндірісінде жұмыспен қамтылғаны» ≥ «Тартылған жалдамалы жұмыскерлер»</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>Не удалось создать файл в папке %1: %2. Выберите другую папку и повторите экспорт.</source>
        <translation>%1 қалтасында файл құру мүмкін болмады: %2. Басқа қалтаны таңдап, экспортты қайталаңыз.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2. Проверьте, что в выбранной папке можно сохранять файлы и на диске достаточно места, и повторите экспорт.</source>
        <translation>%1 файлын жазу мүмкін болмады: %2. Таңдалған қалтаға файл сақтауға болатынын және дискіде орын жеткілікті екенін тексеріп, экспортты қайталаңыз.</translation>
    </message>
</context>
<context>
    <name>FlkCheckCommand</name>
    <message>
        <source>Проверка %1 из %2</source>
        <translation>Тексеру: %1, барлығы %2</translation>
    </message>
</context>
<context>
    <name>FlkResultFile</name>
    <message>
        <source>Не удалось сохранить файл %1 (%2). Закройте программу, в которой он открыт, или выберите другую папку.</source>
        <translation>%1 файлын сақтау мүмкін болмады (%2). Файл ашық тұрған бағдарламаны жабыңыз немесе басқа қалтаны таңдаңыз.</translation>
    </message>
</context>
<context>
    <name>GridWorkbook</name>
    <message>
        <source>Не удалось записать файл %1 (%2). Выберите другую папку или другое имя файла.</source>
        <translation>%1 файлын жазу мүмкін болмады (%2). Басқа қалтаны немесе басқа файл атауын таңдаңыз.</translation>
    </message>
</context>
<context>
    <name>HeaderStrip</name>
    <message>
        <source>Лицевой счет</source>
        <translation>Дербес шот</translation>
    </message>
    <message>
        <source>Улица</source>
        <translation>Көше</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Үй</translation>
    </message>
    <message>
        <source>Квартира</source>
        <translation>Пәтер</translation>
    </message>
    <message>
        <source>ФИО главы хозяйства</source>
        <translation>Шаруашылық басшысының ТАӘ</translation>
    </message>
    <message>
        <source>РНН</source>
        <translation>СТН</translation>
    </message>
    <message>
        <source>ИИН</source>
        <translation>ЖСН</translation>
    </message>
    <message>
        <source>БИН</source>
        <translation>БСН</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Атауы</translation>
    </message>
    <message>
        <source>ФИО главы</source>
        <translation>Басшының ТАӘ</translation>
    </message>
    <message>
        <source>Карточка удалена</source>
        <translation>Карточка жойылды</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>help/ru/index.html</source>
        <extracomment>The guide&apos;s first page, relative to the program folder; the Kazakh guide is &quot;help/kk/index.html&quot;.</extracomment>
        <translation>help/kk/index.html</translation>
    </message>
    <message>
        <source>Не найден файл справки %1. Переустановите программу или обратитесь к администратору.</source>
        <translation>%1 анықтама файлы табылмады. Бағдарламаны қайта орнатыңыз немесе әкімшіге хабарласыңыз.</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Артқа</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation>Алға</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Мазмұны</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Анықтама</translation>
    </message>
</context>
<context>
    <name>HouseholdCard</name>
    <message>
        <source>Нет главы ДХ</source>
        <translation>ҮШ басшысы жоқ</translation>
    </message>
    <message>
        <source>Дом «пустующий или бесхозный»</source>
        <translation>Үй «бос немесе иесіз»</translation>
    </message>
    <message>
        <source>Дом «выбыл»</source>
        <translation>Үй «есептен шыққан»</translation>
    </message>
    <message>
        <source>Регистрационный код адреса дома (код РКА) должен быть 16 знаков!</source>
        <translation>Үй мекенжайының тіркеу коды (МТК коды) 16 таңбадан тұруы тиіс!</translation>
    </message>
    <message>
        <source>Регистрационный код адреса квартиры (код РКА) должен быть 16 знаков!</source>
        <translation>Пәтер мекенжайының тіркеу коды (МТК коды) 16 таңбадан тұруы тиіс!</translation>
    </message>
    <message>
        <source>Регистрационный код адреса дома должен начинаться на 0</source>
        <translation>Үй мекенжайының тіркеу коды 0-ден басталуы тиіс</translation>
    </message>
    <message>
        <source>Регистрационный код адреса квартиры должен начинаться на 1</source>
        <translation>Пәтер мекенжайының тіркеу коды 1-ден басталуы тиіс</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить домашнее хозяйств с лицевым счетом № %1?</source>
        <translation>Дербес шоты № %1 үй шаруашылығын шынымен жойғыңыз келе ме?</translation>
    </message>
    <message>
        <source>Данное домашнее хозяйство удалено, дата удаления %1. Вы действительно хотите восстановить домашнее хозяйств с лицевым счетом № %2?</source>
        <translation>Бұл үй шаруашылығы жойылған, жойылған күні %1. Дербес шоты № %2 үй шаруашылығын шынымен қалпына келтіргіңіз келе ме?</translation>
    </message>
</context>
<context>
    <name>HouseholdCardPage</name>
    <message>
        <source>Лицевой счет</source>
        <translation>Дербес шот</translation>
    </message>
    <message>
        <source>(по земельно-кадастровой книге)</source>
        <translation>(жер-кадастр кітабы бойынша)</translation>
    </message>
    <message>
        <source>Регистрационный код адреса дома</source>
        <translation>Үй мекенжайының тіркеу коды</translation>
    </message>
    <message>
        <source>Регистрационный код адреса квартиры</source>
        <translation>Пәтер мекенжайының тіркеу коды</translation>
    </message>
    <message>
        <source>Улица</source>
        <translation>Көше</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Үй</translation>
    </message>
    <message>
        <source>Квартира</source>
        <translation>Пәтер</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Электрондық пошта</translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation>Өзектендірілген күні</translation>
    </message>
    <message>
        <source>Карточка удалена</source>
        <translation>Карточка жойылған</translation>
    </message>
</context>
<context>
    <name>Housing</name>
    <message>
        <source>Вы действительно хотите удалить все данные домашнего хозяйства с лицевым счетом № %1, кроме жилищных условий?</source>
        <translation>Дербес шоты № %1 үй шаруашылығының тұрғын үй жағдайларынан басқа барлық деректерін шынымен жойғыңыз келе ме?</translation>
    </message>
    <message>
        <source>Общая площадь должна быть больше или равно жилой площади</source>
        <translation>Жалпы алаң тұрғын алаңнан үлкен немесе оған тең болуы тиіс</translation>
    </message>
    <message>
        <source>Допустимо заполнение только одного поля, если есть газ сетевой (природный) или газ сжиженный (в баллонах), то не должно быть электроплиты напольной и наоборот!</source>
        <translation>Тек бір өрісті толтыруға болады: желілік газ (табиғи) немесе сұйытылған газ (баллондарда) болса, еденге қойылатын электр плитасы болмауы тиіс және керісінше!</translation>
    </message>
</context>
<context>
    <name>HousingPage</name>
    <message>
        <source>электричество</source>
        <translation>электр қуаты</translation>
    </message>
    <message>
        <source>водопровод в доме (здании или квартире)</source>
        <translation>үйдегі су құбыры (ғимаратта немесе пәтерде)</translation>
    </message>
    <message>
        <source>водопровод вне дома (здания или квартиры)</source>
        <translation>үйден тыс су құбыры (ғимараттан немесе пәтерден тыс)</translation>
    </message>
    <message>
        <source>колодец, колонка или идентичный источник водоснабжения</source>
        <translation>құдық, су колонкасы немесе сумен жабдықтаудың соған ұқсас көзі</translation>
    </message>
    <message>
        <source>Доставка питьевой воды</source>
        <translation>Ауыз суды жеткізу</translation>
    </message>
    <message>
        <source>центральная канализация</source>
        <translation>орталық кәріз</translation>
    </message>
    <message>
        <source>прочая канализация</source>
        <translation>өзге кәріз</translation>
    </message>
    <message>
        <source>центральное отопление</source>
        <translation>орталық жылыту</translation>
    </message>
    <message>
        <source>на твердом топливе</source>
        <translation>қатты отынмен</translation>
    </message>
    <message>
        <source>на жидком топливе</source>
        <translation>сұйық отынмен</translation>
    </message>
    <message>
        <source>на газу</source>
        <translation>газбен</translation>
    </message>
    <message>
        <source>прочее отопление</source>
        <translation>өзге жылыту</translation>
    </message>
    <message>
        <source>автономная отопление (от индивидуальных установок)</source>
        <translation>дербес жылыту (жеке қондырғылардан)</translation>
    </message>
    <message>
        <source>от электричества</source>
        <translation>электр қуатынан</translation>
    </message>
    <message>
        <source>энергия солнечного излучения  </source>
        <translation>күн сәулесінің энергиясы  </translation>
    </message>
    <message>
        <source>энергия ветра </source>
        <translation>жел энергиясы </translation>
    </message>
    <message>
        <source>топливо из органических отходов </source>
        <translation>органикалық қалдықтардан алынған отын </translation>
    </message>
    <message>
        <source>Центральное горячее водоснабжение</source>
        <translation>Орталық ыстық сумен жабдықтау</translation>
    </message>
    <message>
        <source>Горячее водоснабжение от индивидуальных водонагревателей</source>
        <translation>Жеке су жылытқыштардан ыстық сумен жабдықтау</translation>
    </message>
    <message>
        <source>стационарная ванна или душ</source>
        <translation>тұрақты орнатылған ванна немесе душ</translation>
    </message>
    <message>
        <source>Электроплита (напольная)</source>
        <translation>Электр плитасы (еденге қойылатын)</translation>
    </message>
    <message>
        <source>газ сетевой (природный)</source>
        <translation>желілік газ (табиғи)</translation>
    </message>
    <message>
        <source>газ сжиженный (в балонах, газгольдерах)</source>
        <translation>сұйытылған газ (баллондарда, газгольдерлерде)</translation>
    </message>
    <message>
        <source>Идентификационный код дома*</source>
        <translation>Үйдің сәйкестендіру коды*</translation>
    </message>
    <message>
        <source>Идентификационный код квартиры</source>
        <translation>Пәтердің сәйкестендіру коды</translation>
    </message>
    <message>
        <source>Тип жилого дома (квартиры):</source>
        <translation>Тұрғын үйдің (пәтердің) түрі:</translation>
    </message>
    <message>
        <source>Ситуация дома*</source>
        <translation>Үйдің жай-күйі*</translation>
    </message>
    <message>
        <source>Дом жилой</source>
        <translation>Тұрғын үй</translation>
    </message>
    <message>
        <source>Дом выбыл</source>
        <translation>Үй есептен шыққан</translation>
    </message>
    <message>
        <source>дата выбытия</source>
        <translation>шығу күні</translation>
    </message>
    <message>
        <source>причина выбытия</source>
        <translation>шығу себебі</translation>
    </message>
    <message>
        <source>Вид собственности жилого помещения (квартиры)*</source>
        <translation>Тұрғын үй-жайдың (пәтердің) меншік түрі*</translation>
    </message>
    <message>
        <source>общая площадь*</source>
        <translation>жалпы алаңы*</translation>
    </message>
    <message>
        <source>жилая площадь*</source>
        <translation>тұрғын алаңы*</translation>
    </message>
    <message>
        <source>Количество комнат*</source>
        <translation>Бөлмелер саны*</translation>
    </message>
    <message>
        <source>Материал наружных стен*</source>
        <translation>Сыртқы қабырғаларының материалы*</translation>
    </message>
    <message>
        <source>Год ввода в эксплуатацию</source>
        <translation>Пайдалануға берілген жылы</translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation>Өзектендірілген күні</translation>
    </message>
    <message>
        <source>Благоустройство (да/нет)</source>
        <translation>Абаттандыру (иә/жоқ)</translation>
    </message>
    <message>
        <source>от возобновляемых источников энергии:</source>
        <translation>жаңартылатын энергия көздерінен:</translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Ошибка не понятные буквы, иероглифы и т.д.</source>
        <translation>Қате: түсініксіз әріптер, иероглифтер және т.б.</translation>
    </message>
    <message>
        <source>Ошибка не понятные буквы, иероглифы и т.д., дубли по коду ИИН не допускаются.</source>
        <translation>Қате: түсініксіз әріптер, иероглифтер және т.б., ЖСН коды бойынша қайталануға жол берілмейді.</translation>
    </message>
</context>
<context>
    <name>InventoryForms</name>
    <message>
        <source>Вид постройки</source>
        <translation>Құрылыс түрі</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Саны</translation>
    </message>
    <message>
        <source>Число скотомест</source>
        <translation>Мал орындарының саны</translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation>Өзектендірілген күні</translation>
    </message>
    <message>
        <source>Поле1</source>
        <translation>Өріс1</translation>
    </message>
    <message>
        <source>Поле2</source>
        <translation>Өріс2</translation>
    </message>
    <message>
        <source>Теплицы для выращивания (кв.м.)</source>
        <translation>Өсіруге арналған жылыжайлар (ш.м.)</translation>
    </message>
    <message>
        <source>Кол-во(единиц)</source>
        <translation>Саны (бірлік)</translation>
    </message>
    <message>
        <source>Вместимость</source>
        <translation>Сыйымдылығы</translation>
    </message>
    <message>
        <source>Овощей</source>
        <translation>Көкөніс</translation>
    </message>
    <message>
        <source>Цветов</source>
        <translation>Гүл</translation>
    </message>
    <message>
        <source>Грибов</source>
        <translation>Саңырауқұлақ</translation>
    </message>
    <message>
        <source>Прочего</source>
        <translation>Өзгесі</translation>
    </message>
</context>
<context>
    <name>InventorySave</name>
    <message>
        <source>Не допускается ввод цифры 0 в количество построек.</source>
        <translation>Құрылыстар санына 0 цифрын енгізуге болмайды.</translation>
    </message>
    <message>
        <source>Сельскохозяйственная техника по видам  должно быть заполнено кол-во!</source>
        <translation>Түрлері бойынша ауыл шаруашылығы техникасы  саны толтырылуы тиіс!</translation>
    </message>
    <message>
        <source>если заполнено количество, то должно быть заполнено число скотомест и наоборот (кроме помещений для нескольких видов скота и прочих видов скота).</source>
        <translation>егер саны толтырылса, мал орындарының саны да толтырылуы тиіс және керісінше (малдың бірнеше түріне арналған үй-жайлар мен малдың өзге түрлеріне арналған үй-жайлардан басқа).</translation>
    </message>
    <message>
        <source>если выбрано помещение, то должны быть заполнены: количество и число скотомест (помещения для нескольких видов скота и прочих видов скота проверяется только количество)</source>
        <translation>егер үй-жай таңдалса, мыналар толтырылуы тиіс: саны және мал орындарының саны (малдың бірнеше түріне және малдың өзге түрлеріне арналған үй-жайлар үшін тек саны тексеріледі)</translation>
    </message>
    <message>
        <source>Заполнено вместимость (площадь) теплиц, но не указано количество!</source>
        <translation>Жылыжайлардың сыйымдылығы (алаңы) толтырылған, бірақ саны көрсетілмеген!</translation>
    </message>
    <message>
        <source>Заполнено количество теплиц, но не заполнена вместимость (площадь)</source>
        <translation>Жылыжайлардың саны толтырылған, бірақ сыйымдылығы (алаңы) толтырылмаған</translation>
    </message>
    <message>
        <source>Не допускается ввод цифры 0 в количество теплиц.</source>
        <translation>Жылыжайлар санына 0 цифрын енгізуге болмайды.</translation>
    </message>
    <message>
        <source>Имеется кол-во/вместимость, но не заполнено вместимость/кол-во!</source>
        <translation>Саны/сыйымдылығы бар, бірақ сыйымдылығы/саны толтырылмаған!</translation>
    </message>
    <message>
        <source>Укажите кол-во и вместимость!</source>
        <translation>Саны мен сыйымдылығын көрсетіңіз!</translation>
    </message>
</context>
<context>
    <name>Land</name>
    <message>
        <source>Показатели не могут быть отрицательными числами!</source>
        <translation>Көрсеткіштер теріс сандар бола алмайды!</translation>
    </message>
    <message>
        <source>&quot;Капуста&quot; должно быть больше или равно &quot;Капуста кочанная&quot;</source>
        <translation>&quot;Қырыққабат&quot; &quot;Басты қырыққабаттан&quot; үлкен немесе тең болуы тиіс</translation>
    </message>
    <message>
        <source>&quot;Культуры кормовые зерновые &quot; должно быть больше или равно &quot;Суданская трава &quot;</source>
        <translation>&quot;Мал азықтық дәнді дақылдар &quot; &quot;Судан шөбінен &quot; үлкен немесе тең болуы тиіс</translation>
    </message>
    <message>
        <source>&quot;Продукция из многолетних трав, выращенных на пашне&quot; должно быть больше или равно &quot;Семена люцерны&quot;</source>
        <translation>&quot;Егістікте өсірілген көпжылдық шөптерден алынған өнім&quot; &quot;Жоңышқа тұқымынан&quot; үлкен немесе тең болуы тиіс</translation>
    </message>
    <message>
        <source>&quot;Сливы &quot; должно быть больше или равно &quot;Терн&quot;</source>
        <translation>&quot;Алхоры &quot; &quot;Тікенектен&quot; үлкен немесе тең болуы тиіс</translation>
    </message>
    <message>
        <source>&quot;Плоды семечковые и косточковые прочие&quot; должно быть больше или равно суммы &quot;Боярышник,Шиповник,Ирга&quot;</source>
        <translation>&quot;Басқа да дәнекті және сүйекті жемістер&quot; &quot;Долана,Итмұрын,Ирга&quot; сомасынан үлкен немесе тең болуы тиіс</translation>
    </message>
    <message>
        <source>&quot;пашня&quot; + &quot;пашня, взятая у других&quot; &lt;  Посевная площадь всего, в кв. м.</source>
        <translation>&quot;егістік&quot; + &quot;басқалардан алынған егістік&quot; &lt;  Барлық егіс алқабы, ш. м.</translation>
    </message>
    <message>
        <source>&quot;пашня&quot; &lt;  Посевная площадь всего, в га.</source>
        <translation>&quot;егістік&quot; &lt;  Барлық егіс алқабы, га.</translation>
    </message>
    <message>
        <source>Многолетние насаждения» включают в себя культуры многолетние, возможно вы забыли заполнить «культуры многолетние» ?</source>
        <translation>Көпжылдық екпелер» көпжылдық дақылдарды қамтиды, мүмкін сіз «көпжылдық дақылдарды» толтыруды ұмыттыңыз ба?</translation>
    </message>
    <message>
        <source>Многолетние насаждения не могут быть меньше Культур многолетних.Должно быть: многолетние насаждения ≥ Культур многолетних.</source>
        <translation>Көпжылдық екпелер Көпжылдық дақылдардан кем бола алмайды.Болуы тиіс: көпжылдық екпелер ≥ Көпжылдық дақылдар.</translation>
    </message>
</context>
<context>
    <name>LandPage</name>
    <message>
        <source>в том числе:</source>
        <translation>оның ішінде:</translation>
    </message>
    <message>
        <source>под постройками</source>
        <translation>құрылыстар астында</translation>
    </message>
    <message>
        <source>под сельскохозяйствен ными угодьями</source>
        <translation>ауыл шаруашылығы алқаптары астында</translation>
    </message>
    <message>
        <source>пашни</source>
        <translation>егістік</translation>
    </message>
    <message>
        <source>многолетние насаждения</source>
        <translation>көпжылдық екпелер</translation>
    </message>
    <message>
        <source>залежь</source>
        <translation>тыңайған жер</translation>
    </message>
    <message>
        <source>пастбища</source>
        <translation>жайылымдар</translation>
    </message>
    <message>
        <source>сенокосы</source>
        <translation>шабындықтар</translation>
    </message>
    <message>
        <source>прочие земли</source>
        <translation>өзге жерлер</translation>
    </message>
    <message>
        <source>сдано в аренду земли</source>
        <translation>жалға берілген жер</translation>
    </message>
    <message>
        <source>из них:</source>
        <translation>олардың ішінде:</translation>
    </message>
    <message>
        <source>зерновые (за исключением риса) и бобовые культуры</source>
        <translation>дәнді (күріштен басқа) және бұршақ дақылдары</translation>
    </message>
    <message>
        <source>пшеница твердая озимая</source>
        <translation>күздік қатты бидай</translation>
    </message>
    <message>
        <source>пшеница твердая яровая</source>
        <translation>жаздық қатты бидай</translation>
    </message>
    <message>
        <source>пшеница мягкая озимая сильная</source>
        <translation>күздік жұмсақ күшті бидай</translation>
    </message>
    <message>
        <source>пшеница мягкая озимая</source>
        <translation>күздік жұмсақ бидай</translation>
    </message>
    <message>
        <source>пшеница мягкая яровая</source>
        <translation>жаздық жұмсақ бидай</translation>
    </message>
    <message>
        <source>пшеница яровая сильная</source>
        <translation>жаздық күшті бидай</translation>
    </message>
    <message>
        <source>кукуруза (маис)</source>
        <translation>жүгері (маис)</translation>
    </message>
    <message>
        <source>ячмень озимый</source>
        <translation>күздік арпа</translation>
    </message>
    <message>
        <source>ячмень яровой</source>
        <translation>жаздық арпа</translation>
    </message>
    <message>
        <source>рожь озимая</source>
        <translation>күздік қарабидай</translation>
    </message>
    <message>
        <source>рожь яровая</source>
        <translation>жаздық қарабидай</translation>
    </message>
    <message>
        <source>овес</source>
        <translation>сұлы</translation>
    </message>
    <message>
        <source>сорго (джугара)</source>
        <translation>құмай (ақ жүгері)</translation>
    </message>
    <message>
        <source>просо</source>
        <translation>тары</translation>
    </message>
    <message>
        <source>гречиха</source>
        <translation>қарақұмық</translation>
    </message>
    <message>
        <source>тритикале (пшенично-ржаной гибрид) озимый</source>
        <translation>күздік тритикале (бидай мен қарабидай будандасы)</translation>
    </message>
    <message>
        <source>тритикале (пшенично-ржаной гибрид) яровой</source>
        <translation>жаздық тритикале (бидай мен қарабидай будандасы)</translation>
    </message>
    <message>
        <source>смесь колосовых</source>
        <translation>масақты дақылдар қоспасы</translation>
    </message>
    <message>
        <source>овощи бобовые зеленые (свежие)</source>
        <translation>бұршақ тұқымдас жасыл көкөністер (балғын)</translation>
    </message>
    <message>
        <source>фасоль зеленая (свежая)</source>
        <translation>жасыл үрмебұршақ (балғын)</translation>
    </message>
    <message>
        <source>горох зеленый (свежий)</source>
        <translation>жасыл асбұршақ (балғын)</translation>
    </message>
    <message>
        <source>овощи бобовые сушеные</source>
        <translation>кептірілген бұршақ тұқымдас көкөністер</translation>
    </message>
    <message>
        <source>фасоль сушеная</source>
        <translation>кептірілген үрмебұршақ</translation>
    </message>
    <message>
        <source>нут (турецкий горох), сушеный</source>
        <translation>ноқат (түрік бұршағы), кептірілген</translation>
    </message>
    <message>
        <source>чечевица сушенная</source>
        <translation>кептірілген жасымық</translation>
    </message>
    <message>
        <source>горох сушенная</source>
        <translation>кептірілген асбұршақ</translation>
    </message>
    <message>
        <source>культуры зерновые прочие, не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген өзге дәнді дақылдар</translation>
    </message>
    <message>
        <source>Масличные культуры</source>
        <translation>Майлы дақылдар</translation>
    </message>
    <message>
        <source>семена льна-кудряша</source>
        <translation>майлы зығыр (кудряш) тұқымы</translation>
    </message>
    <message>
        <source>семена горчицы</source>
        <translation>қыша тұқымы</translation>
    </message>
    <message>
        <source>семена рапса озимого</source>
        <translation>күздік рапс тұқымы</translation>
    </message>
    <message>
        <source>семена рапса ярового (кольза)</source>
        <translation>жаздық рапс (кольза) тұқымы</translation>
    </message>
    <message>
        <source>семена сурепки озимой</source>
        <translation>күздік сурепка тұқымы</translation>
    </message>
    <message>
        <source>семена сурепки яровой</source>
        <translation>жаздық сурепка тұқымы</translation>
    </message>
    <message>
        <source>семена подсолнечника</source>
        <translation>күнбағыс тұқымы</translation>
    </message>
    <message>
        <source>семена сафлора</source>
        <translation>мақсары тұқымы</translation>
    </message>
    <message>
        <source>бобы соевые</source>
        <translation>соя бұршағы</translation>
    </message>
    <message>
        <source>орехи земляные, нелущеные</source>
        <translation>жержаңғақ, аршылмаған</translation>
    </message>
    <message>
        <source>семена масличные не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген майлы дақылдар тұқымы</translation>
    </message>
    <message>
        <source>Рис, необрушенный</source>
        <translation>Күріш, аршылмаған (шалы)</translation>
    </message>
    <message>
        <source>Овощи и бахчевые, корнеплоды и клубнеплоды</source>
        <translation>Көкөністер мен бақша дақылдары, тамыржемістілер мен түйнекжемістілер</translation>
    </message>
    <message>
        <source>спаржа</source>
        <translation>қасқыржем (спаржа)</translation>
    </message>
    <message>
        <source>капуста</source>
        <translation>қырыққабат</translation>
    </message>
    <message>
        <source>капуста кочанная</source>
        <translation>ақбас қырыққабат</translation>
    </message>
    <message>
        <source>капуста цветная </source>
        <translation>гүлді қырыққабат </translation>
    </message>
    <message>
        <source>брокколи</source>
        <translation>брокколи</translation>
    </message>
    <message>
        <source>ревень</source>
        <translation>рауғаш</translation>
    </message>
    <message>
        <source>щавель</source>
        <translation>қымыздық</translation>
    </message>
    <message>
        <source>укроп</source>
        <translation>аскөк</translation>
    </message>
    <message>
        <source>петрушка листовая</source>
        <translation>жапырақты ақжелкен</translation>
    </message>
    <message>
        <source>салат</source>
        <translation>салат</translation>
    </message>
    <message>
        <source>овощи листовые или черенковые прочие</source>
        <translation>өзге жапырақты немесе сабақты көкөністер</translation>
    </message>
    <message>
        <source>бахчевые культуры</source>
        <translation>бақша дақылдары</translation>
    </message>
    <message>
        <source>арбузы</source>
        <translation>қарбыз</translation>
    </message>
    <message>
        <source>дыни</source>
        <translation>қауын</translation>
    </message>
    <message>
        <source>баклажаны</source>
        <translation>баялды</translation>
    </message>
    <message>
        <source>огурцы открытого грунта</source>
        <translation>ашық топырақтағы қияр</translation>
    </message>
    <message>
        <source>помидоры открытого грунта</source>
        <translation>ашық топырақтағы қызанақ</translation>
    </message>
    <message>
        <source>перцы</source>
        <translation>бұрыш</translation>
    </message>
    <message>
        <source>тыква</source>
        <translation>асқабақ</translation>
    </message>
    <message>
        <source>кабачки</source>
        <translation>кәді</translation>
    </message>
    <message>
        <source>патиссоны</source>
        <translation>патиссон</translation>
    </message>
    <message>
        <source>культуры плодово-овощные, не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген жеміс-көкөніс дақылдары</translation>
    </message>
    <message>
        <source>морковь столовая</source>
        <translation>асхана сәбізі</translation>
    </message>
    <message>
        <source>чеснок</source>
        <translation>сарымсақ</translation>
    </message>
    <message>
        <source>лук репчатый</source>
        <translation>бас пияз</translation>
    </message>
    <message>
        <source>лук-севок</source>
        <translation>пияз көшеті (севок)</translation>
    </message>
    <message>
        <source>лук-батун</source>
        <translation>батун пиязы</translation>
    </message>
    <message>
        <source>овощи луковичные прочие</source>
        <translation>өзге пиязшықты көкөністер</translation>
    </message>
    <message>
        <source>сельдерей корневой</source>
        <translation>тамырлы балдыркөк</translation>
    </message>
    <message>
        <source>редис</source>
        <translation>шалғамша (редис)</translation>
    </message>
    <message>
        <source>свекла столовая</source>
        <translation>асхана қызылшасы</translation>
    </message>
    <message>
        <source> редька</source>
        <translation> шомыр</translation>
    </message>
    <message>
        <source>хрен</source>
        <translation>ақтамыр</translation>
    </message>
    <message>
        <source>корнеплоды, клубни или луковицы (без высокого содержания крахмала или инулина) прочие</source>
        <translation>өзге тамыржемістер, түйнектер немесе пиязшықтар (крахмал немесе инулин мөлшері жоғары емес)</translation>
    </message>
    <message>
        <source>овощи свежие не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген балғын көкөністер</translation>
    </message>
    <message>
        <source>свекла сахарная</source>
        <translation>қант қызылшасы</translation>
    </message>
    <message>
        <source>грибы</source>
        <translation>саңырауқұлақтар</translation>
    </message>
    <message>
        <source>картофель</source>
        <translation>картоп</translation>
    </message>
    <message>
        <source>Табак</source>
        <translation>Темекі</translation>
    </message>
    <message>
        <source>Хлопок, очищенный или не очищенный от семян</source>
        <translation>Тұқымнан тазартылған немесе тазартылмаған мақта</translation>
    </message>
    <message>
        <source>Культуры кормовые</source>
        <translation>Мал азықтық дақылдар</translation>
    </message>
    <message>
        <source>культуры кормовые корнеплодные</source>
        <translation>мал азықтық тамыржемісті дақылдар</translation>
    </message>
    <message>
        <source>культуры кормовые бахчевые</source>
        <translation>мал азықтық бақша дақылдары</translation>
    </message>
    <message>
        <source>культуры кормовые зерновые</source>
        <translation>мал азықтық дәнді дақылдар</translation>
    </message>
    <message>
        <source>суданская трава</source>
        <translation>судан шөбі</translation>
    </message>
    <message>
        <source>культуры кормовые зернобобовые</source>
        <translation>мал азықтық дәнді бұршақ дақылдары</translation>
    </message>
    <message>
        <source>культуры кормовые на силос (без кукурузы)</source>
        <translation>сүрлемге арналған мал азықтық дақылдар (жүгеріден басқа)</translation>
    </message>
    <message>
        <source>кукуруза на корм</source>
        <translation>мал азығына арналған жүгері</translation>
    </message>
    <message>
        <source>продукция из трав, выращенных на пашне (яровый сев)</source>
        <translation>егістікте өсірілген шөптерден алынған өнім (жаздық егіс)</translation>
    </message>
    <message>
        <source>продукция из однолетних трав, выращенных на пашне</source>
        <translation>егістікте өсірілген біржылдық шөптерден алынған өнім</translation>
    </message>
    <message>
        <source>продукция из многолетних трав, выращенных на пашне</source>
        <translation>егістікте өсірілген көпжылдық шөптерден алынған өнім</translation>
    </message>
    <message>
        <source>семена люцерны</source>
        <translation>жоңышқа тұқымы</translation>
    </message>
    <message>
        <source>Укосная площадь многолетних трав посева прошлых лет</source>
        <translation>Өткен жылдары егілген көпжылдық шөптердің шабылатын алаңы</translation>
    </message>
    <message>
        <source>культуры кормовые прочие</source>
        <translation>өзге мал азықтық дақылдар</translation>
    </message>
    <message>
        <source>Цветы</source>
        <translation>Гүлдер</translation>
    </message>
    <message>
        <source>виноград</source>
        <translation>жүзім</translation>
    </message>
    <message>
        <source>яблоки</source>
        <translation>алма</translation>
    </message>
    <message>
        <source>груши</source>
        <translation>алмұрт</translation>
    </message>
    <message>
        <source>абрикосы</source>
        <translation>өрік</translation>
    </message>
    <message>
        <source>вишня</source>
        <translation>шие</translation>
    </message>
    <message>
        <source>персики</source>
        <translation>шабдалы</translation>
    </message>
    <message>
        <source>сливы</source>
        <translation>қара өрік</translation>
    </message>
    <message>
        <source>терн</source>
        <translation>тікенді қара өрік (терн)</translation>
    </message>
    <message>
        <source>плоды семечковые и косточковые прочие</source>
        <translation>өзге дәнекті және сүйекті жемістер</translation>
    </message>
    <message>
        <source>боярышник</source>
        <translation>долана</translation>
    </message>
    <message>
        <source>шиповник</source>
        <translation>итмұрын</translation>
    </message>
    <message>
        <source>ирга</source>
        <translation>ирга</translation>
    </message>
    <message>
        <source>Ягоды и плоды</source>
        <translation>Жидектер мен жемістер</translation>
    </message>
    <message>
        <source>малина</source>
        <translation>таңқурай</translation>
    </message>
    <message>
        <source>земляника (клубника)</source>
        <translation>бүлдірген (құлпынай)</translation>
    </message>
    <message>
        <source>смородина</source>
        <translation>қарақат</translation>
    </message>
    <message>
        <source>крыжовник</source>
        <translation>тошала</translation>
    </message>
    <message>
        <source>ягоды и плоды, не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген жидектер мен жемістер</translation>
    </message>
    <message>
        <source>орехи</source>
        <translation>жаңғақтар</translation>
    </message>
    <message>
        <source>Всего земли</source>
        <translation>Барлық жер</translation>
    </message>
    <message>
        <source>из нее вне пределов округа</source>
        <translation>оның ішінде округ шегінен тыс</translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation>Өзектендірілген күні</translation>
    </message>
    <message>
        <source>Б. Всего земли, взятой в пользование у других землевладельцев, в кв. м.</source>
        <translation>Б. Басқа жер иеленушілерден пайдалануға алынған жердің барлығы, шаршы м.</translation>
    </message>
    <message>
        <source>взято в аренду земли</source>
        <translation>жалға алынған жер</translation>
    </message>
</context>
<context>
    <name>LandPeriodSettings</name>
    <message>
        <source>А. Всего земли, в кв. м.</source>
        <translation>А. Барлық жер, ш. м.</translation>
    </message>
    <message>
        <source>А. Всего земли, в га</source>
        <translation>А. Барлық жер, га</translation>
    </message>
</context>
<context>
    <name>Livestock</name>
    <message>
        <source>Скот крупный рогатый молочного стада, живой</source>
        <translation>Сүтті табынның ірі қара малы, тірідей</translation>
    </message>
    <message>
        <source>Должно быть больше или равно «Скот крупный рогатый молочного стада, живой»</source>
        <translation>«Сүтті табынның ірі қара малы, тірідей» мәнінен үлкен немесе тең болуы керек</translation>
    </message>
    <message>
        <source>Скот крупный рогатый прочий и буйволы, живые</source>
        <translation>Өзге ірі қара мал және буйволдар, тірідей</translation>
    </message>
    <message>
        <source>Должно быть больше или равно «Скот крупный рогатый прочий и буйволы, живые»</source>
        <translation>«Өзге ірі қара мал және буйволдар, тірідей» мәнінен үлкен немесе тең болуы керек</translation>
    </message>
    <message>
        <source>Скот крупный рогатый молочно-мясного стада, живые</source>
        <translation>Сүтті-етті табынның ірі қара малы, тірідей</translation>
    </message>
    <message>
        <source>Должно быть больше или равно «Скот крупный рогатый молочно-мясного стада, живые»</source>
        <translation>«Сүтті-етті табынның ірі қара малы, тірідей» мәнінен үлкен немесе тең болуы керек</translation>
    </message>
    <message>
        <source>Овцы живые, голов</source>
        <translation>Қойлар тірідей, бас</translation>
    </message>
    <message>
        <source>Должно быть больше или равно «Овцы живые, голов»</source>
        <translation>«Қойлар тірідей, бас» мәнінен үлкен немесе тең болуы керек</translation>
    </message>
    <message>
        <source>Козы живые, голов</source>
        <translation>Ешкілер тірідей, бас</translation>
    </message>
    <message>
        <source>Должно быть больше или равно «Козы живые, голов»</source>
        <translation>«Ешкілер тірідей, бас» мәнінен үлкен немесе тең болуы керек</translation>
    </message>
    <message>
        <source>Лошади животные семейства лошадиных  прочие, живые</source>
        <translation>Жылқылар және жылқы тұқымдас өзге жануарлар, тірідей</translation>
    </message>
    <message>
        <source>Должно быть больше или равно «Лошади животные семейства лошадиных  прочие, живые»</source>
        <translation>«Жылқылар және жылқы тұқымдас өзге жануарлар, тірідей» мәнінен үлкен немесе тең болуы керек</translation>
    </message>
    <message>
        <source>Верблюды и верблюдовые живые</source>
        <translation>Түйелер және түйе тұқымдастар, тірідей</translation>
    </message>
    <message>
        <source>Должно быть больше или равно «Верблюды и верблюдовые живые»</source>
        <translation>«Түйелер және түйе тұқымдастар, тірідей» мәнінен үлкен немесе тең болуы керек</translation>
    </message>
    <message>
        <source>Свиньи, живые</source>
        <translation>Шошқалар, тірідей</translation>
    </message>
    <message>
        <source>Должно быть больше или равно «Свиньи, живые»</source>
        <translation>«Шошқалар, тірідей» мәнінен үлкен немесе тең болуы керек</translation>
    </message>
    <message>
        <source>Должно быть равно «Домашняя птица живая, голов»</source>
        <translation>«Үй құсы тірідей, бас» мәніне тең болуы керек</translation>
    </message>
    <message>
        <source>Звери пушные клеточного разведения</source>
        <translation>Торда өсірілетін терісі бағалы аңдар</translation>
    </message>
    <message>
        <source>Должно быть больше или равно «Звери пушные клеточного разведения»</source>
        <translation>«Торда өсірілетін терісі бағалы аңдар» мәнінен үлкен немесе тең болуы керек</translation>
    </message>
    <message>
        <source>Предупреждение!<byte value="xd"/>
Возможно не заполнены данные по видам скота:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Ескерту!<byte value="xd"/>
Мал түрлері бойынша деректер толтырылмаған болуы мүмкін:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>LivestockPage</name>
    <message>
        <source>Дата актуализации</source>
        <translation>Өзектендірілген күні</translation>
    </message>
    <message>
        <source>Скот крупный рогатый молочного стада, живой</source>
        <translation>Сүтті табынның ірі қара малы, тірідей</translation>
    </message>
    <message>
        <source>коровы молочного стада</source>
        <translation>сүтті табынның сиырлары</translation>
    </message>
    <message>
        <source>быки-производители молочного стада</source>
        <translation>сүтті табынның тұқымдық бұқалары</translation>
    </message>
    <message>
        <source>Скот крупный рогатый прочий и буйволы, живые</source>
        <translation>Өзге ірі қара мал және буйволдар, тірідей</translation>
    </message>
    <message>
        <source>коровы мясного стада</source>
        <translation>етті табынның сиырлары</translation>
    </message>
    <message>
        <source>быки-производители мясного стада</source>
        <translation>етті табынның тұқымдық бұқалары</translation>
    </message>
    <message>
        <source>волы</source>
        <translation>өгіздер</translation>
    </message>
    <message>
        <source>Скот крупный рогатый молочно-мясного стада, живой</source>
        <translation>Сүтті-етті табынның ірі қара малы, тірідей</translation>
    </message>
    <message>
        <source>коровы молочно-мясного стада</source>
        <translation>сүтті-етті табынның сиырлары</translation>
    </message>
    <message>
        <source>Овцы живые, голов</source>
        <translation>Қойлар тірідей, бас</translation>
    </message>
    <message>
        <source>бараны - производители</source>
        <translation>тұқымдық қошқарлар</translation>
    </message>
    <message>
        <source>овцематки</source>
        <translation>саулықтар</translation>
    </message>
    <message>
        <source>Козы живые, голов</source>
        <translation>Ешкілер тірідей, бас</translation>
    </message>
    <message>
        <source>козлы-производители</source>
        <translation>тұқымдық текелер</translation>
    </message>
    <message>
        <source>козоматки</source>
        <translation>аналық ешкілер</translation>
    </message>
    <message>
        <source>Лошади животные семейства лошадиных  прочие, живые</source>
        <translation>Жылқылар және жылқы тұқымдас өзге жануарлар, тірідей</translation>
    </message>
    <message>
        <source>жеребцы-производители</source>
        <translation>тұқымдық айғырлар</translation>
    </message>
    <message>
        <source>кобылы</source>
        <translation>биелер</translation>
    </message>
    <message>
        <source>мерины</source>
        <translation>піштірілген аттар</translation>
    </message>
    <message>
        <source>ослы</source>
        <translation>есектер</translation>
    </message>
    <message>
        <source>мулы и лошаки </source>
        <translation>қашырлар мен лошактар </translation>
    </message>
    <message>
        <source>Верблюды и верблюдовые живые</source>
        <translation>Түйелер және түйе тұқымдастар, тірідей</translation>
    </message>
    <message>
        <source>верблюдоматки</source>
        <translation>інгендер</translation>
    </message>
    <message>
        <source>верблюды - производители</source>
        <translation>тұқымдық буралар</translation>
    </message>
    <message>
        <source>Свиньи, живые</source>
        <translation>Шошқалар, тірідей</translation>
    </message>
    <message>
        <source>хряки производители</source>
        <translation>тұқымдық қабандар</translation>
    </message>
    <message>
        <source>свиноматки</source>
        <translation>мегежіндер</translation>
    </message>
    <message>
        <source>Домашняя птица живая, голов</source>
        <translation>Үй құстары тірідей, бас</translation>
    </message>
    <message>
        <source>куры, живые</source>
        <translation>тауықтар, тірідей</translation>
    </message>
    <message>
        <source>куры-несушки родительского стада</source>
        <translation>аталық-аналық табынның жұмыртқалағыш тауықтары</translation>
    </message>
    <message>
        <source>индюки</source>
        <translation>күркетауықтар</translation>
    </message>
    <message>
        <source>гуси</source>
        <translation>қаздар</translation>
    </message>
    <message>
        <source>утки</source>
        <translation>үйректер</translation>
    </message>
    <message>
        <source>цесарки</source>
        <translation>цесаркалар</translation>
    </message>
    <message>
        <source>Животные прочие выращиваемые на ферме живые</source>
        <translation>Фермада өсірілетін өзге жануарлар, тірідей</translation>
    </message>
    <message>
        <source>кролики домашние, живые</source>
        <translation>үй қояндары, тірідей</translation>
    </message>
    <message>
        <source>перепелки</source>
        <translation>бөденелер</translation>
    </message>
    <message>
        <source>страусы</source>
        <translation>түйеқұстар</translation>
    </message>
    <message>
        <source>фазаны</source>
        <translation>қырғауылдар</translation>
    </message>
    <message>
        <source>пчелосемьи</source>
        <translation>ара ұялары</translation>
    </message>
    <message>
        <source>олени, разведенные в хозяйсвах</source>
        <translation>шаруашылықтарда өсірілетін бұғылар</translation>
    </message>
    <message>
        <source>Улов рыбы и других водных животных, кг</source>
        <translation>Балық және басқа су жануарларын аулау, кг</translation>
    </message>
    <message>
        <source>Условное поголовье скота и птицы</source>
        <translation>Мал мен құстың шартты басы</translation>
    </message>
    <message>
        <source>Звери пушные клеточного разведения</source>
        <translation>Торда өсірілетін терісі бағалы аңдар</translation>
    </message>
    <message>
        <source>лисица клеточного разведения</source>
        <translation>торда өсірілетін түлкі</translation>
    </message>
    <message>
        <source>песец клеточного разведения</source>
        <translation>торда өсірілетін ақ түлкі (песец)</translation>
    </message>
    <message>
        <source>норка клеточного разведения</source>
        <translation>торда өсірілетін күзен (норка)</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>Начало</source>
        <translation>Басы</translation>
    </message>
    <message>
        <source>Предыдущая</source>
        <translation>Алдыңғы</translation>
    </message>
    <message>
        <source>Следующая</source>
        <translation>Келесі</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>Соңы</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сақтау</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Қосу</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Жою</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Жаңарту</translation>
    </message>
    <message>
        <source>Редактировать</source>
        <translation>Өңдеу</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Іздеу</translation>
    </message>
    <message>
        <source>Сменить период/като</source>
        <translation>Кезеңді/КАТО-ны ауыстыру</translation>
    </message>
    <message>
        <source>Реестр записей</source>
        <translation>Жазбалар тізілімі</translation>
    </message>
    <message>
        <source>История значений</source>
        <translation>Мәндер тарихы</translation>
    </message>
    <message>
        <source>Проверка ФЛК</source>
        <translation>ФЛБ тексеру</translation>
    </message>
    <message>
        <source>Экспорт в Excel</source>
        <translation>Excel-ге экспорттау</translation>
    </message>
    <message>
        <source>Создание среза</source>
        <translation>Кесінді жасау</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Импорт справочников</source>
        <translation>Анықтамалықтарды импорттау</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>XPBlue</source>
        <translation>XPBlue</translation>
    </message>
    <message>
        <source>XPOlive</source>
        <translation>XPOlive</translation>
    </message>
    <message>
        <source>XPSilver</source>
        <translation>XPSilver</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Баптаулар</translation>
    </message>
    <message>
        <source>Сортировка по адресу</source>
        <translation>Мекенжай бойынша сұрыптау</translation>
    </message>
    <message>
        <source>Сортировка по лицевому счету</source>
        <translation>Дербес шот бойынша сұрыптау</translation>
    </message>
    <message>
        <source>Блокировка программы</source>
        <translation>Бағдарламаны бұғаттау</translation>
    </message>
    <message>
        <source>Смена пароля</source>
        <translation>Құпиясөзді ауыстыру</translation>
    </message>
    <message>
        <source>Логирование</source>
        <translation>Журнал жүргізу</translation>
    </message>
    <message>
        <source>Импорт данных</source>
        <translation>Деректерді импорттау</translation>
    </message>
    <message>
        <source>национальный состав (чел.)</source>
        <translation>ұлттық құрам (адам)</translation>
    </message>
    <message>
        <source>национальный состав (%)</source>
        <translation>ұлттық құрам (%)</translation>
    </message>
    <message>
        <source>уровень образования</source>
        <translation>білім деңгейі</translation>
    </message>
    <message>
        <source>положение в занятости-1</source>
        <translation>жұмыспен қамтылудағы жағдайы-1</translation>
    </message>
    <message>
        <source>положение в занятости-2</source>
        <translation>жұмыспен қамтылудағы жағдайы-2</translation>
    </message>
    <message>
        <source>источники средств к существованию</source>
        <translation>күнкөріс қаражатының көздері</translation>
    </message>
    <message>
        <source>жилищные условия-1</source>
        <translation>тұрғын үй жағдайлары-1</translation>
    </message>
    <message>
        <source>жилищные условия-2</source>
        <translation>тұрғын үй жағдайлары-2</translation>
    </message>
    <message>
        <source>благоустройство жилых помещений</source>
        <translation>тұрғын үй-жайларды абаттандыру</translation>
    </message>
    <message>
        <source>Отчет о выбывших домах</source>
        <translation>Есептен шыққан үйлер туралы есеп</translation>
    </message>
    <message>
        <source>Информация по половозрастному составу населения </source>
        <translation>Халықтың жынысы мен жасы бойынша құрамы туралы ақпарат </translation>
    </message>
    <message>
        <source>Книга домашних хозяйств</source>
        <translation>Үй шаруашылықтарының кітабы</translation>
    </message>
    <message>
        <source>Книга крестьянских хозяйств</source>
        <translation>Шаруа қожалықтарының кітабы</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Анықтама</translation>
    </message>
    <message>
        <source>Казахский</source>
        <translation>Қазақша</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Орысша</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Нұсқа</translation>
    </message>
    <message>
        <source>Сменить като</source>
        <translation>КАТО-ны ауыстыру</translation>
    </message>
    <message>
        <source>Реестр членов домохозяйства</source>
        <translation>Үй шаруашылығы мүшелерінің тізілімі</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Деректер</translation>
    </message>
    <message>
        <source>Функции</source>
        <translation>Функциялар</translation>
    </message>
    <message>
        <source>Тема</source>
        <translation>Тақырып</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Сұрыптау</translation>
    </message>
    <message>
        <source>Отчеты</source>
        <translation>Есептер</translation>
    </message>
    <message>
        <source>Прочие отчеты</source>
        <translation>Басқа есептер</translation>
    </message>
    <message>
        <source>Книги</source>
        <translation>Кітаптар</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Тіл</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Құралдар тақтасы</translation>
    </message>
    <message>
        <source>Поселение</source>
        <translation>Елді мекен</translation>
    </message>
    <message>
        <source>Выписка из книги</source>
        <translation>Кітаптан үзінді көшірме</translation>
    </message>
</context>
<context>
    <name>MemberValidation</name>
    <message>
        <source>Ошибка не понятные буквы, иероглифы и т.д., дубли по коду ИИН не допускаются.</source>
        <translation>Қате: түсініксіз әріптер, иероглифтер және т.б., ЖСН коды бойынша қайталануға жол берілмейді.</translation>
    </message>
    <message>
        <source>Год рождения не должен превышать текущего года и месяца!</source>
        <translation>Туған жылы ағымдағы жыл мен айдан аспауы тиіс!</translation>
    </message>
    <message>
        <source>Несовершеннолетний член домашнего хозяйства не может быть главой домашнего хозяйства!</source>
        <translation>Кәмелетке толмаған үй шаруашылығы мүшесі үй шаруашылығының басшысы бола алмайды!</translation>
    </message>
    <message>
        <source>Человек временно проживает в данном населенном пункте, заполните поле «дата прибытия»!</source>
        <translation>Адам осы елді мекенде уақытша тұрады, «келген күні» өрісін толтырыңыз!</translation>
    </message>
</context>
<context>
    <name>Members</name>
    <message>
        <source>Если ставится «дата смерти» или выбыл,<byte value="xd"/>то этот член д/х должен автоматически удалиться.<byte value="xd"/>Вы желаете удалить? После «Выберите главу ДХ и заполните <byte value="xd"/>«Отношение к главе домашнего хозяйства» всех членов домашнего хозяйства</source>
        <translation>«Қайтыс болған күні» немесе шығуы белгіленсе,<byte value="xd"/>бұл ҮШ мүшесі автоматты түрде жойылуы тиіс.<byte value="xd"/>Жойғыңыз келе ме? Содан кейін «ҮШ басшысын таңдап, <byte value="xd"/>үй шаруашылығының барлық мүшелерінің «Үй шаруашылығы басшысына қатынасы» өрісін толтырыңыз</translation>
    </message>
</context>
<context>
    <name>MembersPage</name>
    <message>
        <source>Постоянно проживающие</source>
        <translation>Тұрақты тұратындар</translation>
    </message>
    <message>
        <source>Временно проживающие</source>
        <translation>Уақытша тұратындар</translation>
    </message>
    <message>
        <source>Порядковый номер*</source>
        <translation>Реттік нөмірі*</translation>
    </message>
    <message>
        <source>Фамилия*</source>
        <translation>Тегі*</translation>
    </message>
    <message>
        <source>Имя*</source>
        <translation>Аты*</translation>
    </message>
    <message>
        <source>Отчество</source>
        <translation>Әкесінің аты</translation>
    </message>
    <message>
        <source>ИИН*</source>
        <translation>ЖСН*</translation>
    </message>
    <message>
        <source>Отношение к члену ДХ, записанному первым*</source>
        <translation>Үй шаруашылығының бірінші жазылған мүшесіне қатысы*</translation>
    </message>
    <message>
        <source>Пол*</source>
        <translation>Жынысы*</translation>
    </message>
    <message>
        <source>Национальность*</source>
        <translation>Ұлты*</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Күні</translation>
    </message>
    <message>
        <source>рождения*</source>
        <translation>туған*</translation>
    </message>
    <message>
        <source>смерти</source>
        <translation>қайтыс болған</translation>
    </message>
    <message>
        <source>прибытия</source>
        <translation>келген</translation>
    </message>
    <message>
        <source>выбытия</source>
        <translation>кеткен</translation>
    </message>
    <message>
        <source>Уровень образование</source>
        <translation>Білім деңгейі</translation>
    </message>
    <message>
        <source>Положение в занятости</source>
        <translation>Жұмыспен қамтылу жағдайы</translation>
    </message>
    <message>
        <source>Источники средств к существованию*</source>
        <translation>Күнкөріс қаражатының көздері*</translation>
    </message>
    <message>
        <source>Временно проживает в данном населенном пункте</source>
        <translation>Осы елді мекенде уақытша тұрады</translation>
    </message>
    <message>
        <source>Отметка о выбытии временно проживающих за пределы поселка, села, сельского округа</source>
        <translation>Уақытша тұратындардың кент, ауыл, ауылдық округ шегінен тыс кеткені туралы белгі</translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation>Өзектендірілген күні</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Тегі</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Аты</translation>
    </message>
    <message>
        <source>ИИН</source>
        <translation>ЖСН</translation>
    </message>
    <message>
        <source>Состояние в браке</source>
        <translation>Неке жағдайы</translation>
    </message>
    <message>
        <source>Дата рождения*</source>
        <translation>Туған күні*</translation>
    </message>
    <message>
        <source>Образование</source>
        <translation>Білімі</translation>
    </message>
    <message>
        <source>Обучающиеся в орга- низациях образования</source>
        <translation>Білім беру ұйымдарында оқитындар</translation>
    </message>
    <message>
        <source>Место пост.проживания</source>
        <translation>Тұрақты тұратын жері</translation>
    </message>
    <message>
        <source>Дата прибытия</source>
        <translation>Келген күні</translation>
    </message>
    <message>
        <source>Откуда прибыл</source>
        <translation>Қайдан келді</translation>
    </message>
    <message>
        <source>Виды и группы скота</source>
        <translation>Мал түрлері мен топтары</translation>
    </message>
    <message>
        <source>Всего голов</source>
        <translation>Барлығы, бас</translation>
    </message>
    <message>
        <source>в т.ч. молодняк до года</source>
        <translation>оның ішінде бір жасқа дейінгі төл</translation>
    </message>
    <message>
        <source>Отметка о выбытии</source>
        <translation>Кеткені туралы белгі</translation>
    </message>
</context>
<context>
    <name>OkedSelector</name>
    <message>
        <source>Данный окед уже имеется!</source>
        <translation>Бұл ЭҚЖЖ бұрыннан бар!</translation>
    </message>
    <message>
        <source>Вы действительно хотите очистить ОКДС ?</source>
        <translation>ЭҚЖЖ-ны шынымен тазартқыңыз келе ме ?</translation>
    </message>
</context>
<context>
    <name>PasswordPolicy</name>
    <message>
        <source>Длина пароля не соответствует политике безопасности! Пароль должен содержать не менее 8-ми символов</source>
        <translation>Құпиясөздің ұзындығы қауіпсіздік саясатына сәйкес келмейді! Құпиясөз кемінде 8 таңбадан тұруы керек</translation>
    </message>
    <message>
        <source>Пароль не соответствует политике безопасности! Пароль не должен содержать только цифры!</source>
        <translation>Құпиясөз қауіпсіздік саясатына сәйкес келмейді! Құпиясөз тек цифрлардан тұрмауы керек!</translation>
    </message>
    <message>
        <source>Пароль не соответствует политике безопасности! Пароль должен содержать символы !</source>
        <translation>Құпиясөз қауіпсіздік саясатына сәйкес келмейді! Құпиясөзде кіші әріптер болуы керек!</translation>
    </message>
    <message>
        <source>Пароль не соответствует политике безопасности! Пароль должен содержать заглавные буквы!</source>
        <translation>Құпиясөз қауіпсіздік саясатына сәйкес келмейді! Құпиясөзде бас әріптер болуы керек!</translation>
    </message>
</context>
<context>
    <name>PeriodList</name>
    <message>
        <source>Январь</source>
        <translation>Қаңтар</translation>
    </message>
    <message>
        <source>Июль</source>
        <translation>Шілде</translation>
    </message>
</context>
<context>
    <name>QtPromptPort</name>
    <message>
        <source>Папка %1 не существует. Выберите существующую папку.</source>
        <translation>%1 қалтасы жоқ. Бар қалтаны таңдаңыз.</translation>
    </message>
</context>
<context>
    <name>ReferenceFile</name>
    <message>
        <source>Справочники не изменены.</source>
        <translation>Анықтамалықтар өзгертілмеді.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: %2.</source>
        <translation>%1 файлын оқу мүмкін болмады: %2.</translation>
    </message>
    <message>
        <source>Файл не является файлом справочников: строка %1 содержит двоичные данные или текст не в кодировке UTF-8.</source>
        <translation>Файл анықтамалықтар файлы емес: %1-жолда екілік деректер немесе UTF-8 кодтауында емес мәтін бар.</translation>
    </message>
    <message>
        <source>В файле нет ни одной строки справочников.</source>
        <translation>Файлда анықтамалықтардың бірде-бір жолы жоқ.</translation>
    </message>
    <message>
        <source>Файл не является файлом справочников: строка %1 («%2») не относится ни к одному разделу, а заголовков разделов (таких как &lt;KATO&gt;) в файле нет.</source>
        <translation>Файл анықтамалықтар файлы емес: %1-жол («%2») ешбір бөлімге жатпайды, ал файлда бөлімдердің тақырыптары (&lt;KATO&gt; сияқты) жоқ.</translation>
    </message>
    <message>
        <source>Строка %1 раздела &lt;KATO&gt; («%2») непригодна: %3.</source>
        <translation>&lt;KATO&gt; бөлімінің %1-жолы («%2») жарамсыз: %3.</translation>
    </message>
    <message>
        <source>В файле нет строк раздела &lt;KATO&gt; (классификатора населенных пунктов): загрузка оставила бы округ без населенных пунктов.</source>
        <translation>Файлда &lt;KATO&gt; бөлімінің (елді мекендер жіктеуішінің) жолдары жоқ: жүктеу округті елді мекендерсіз қалдырар еді.</translation>
    </message>
    <message>
        <source>код КАТО (первое поле) пуст</source>
        <translation>КАТО коды (бірінші өріс) бос</translation>
    </message>
    <message>
        <source>код КАТО (первое поле) длиннее %1 символов</source>
        <translation>КАТО коды (бірінші өріс) %1 таңбадан ұзын</translation>
    </message>
    <message>
        <source>наименование (второе поле) пусто</source>
        <translation>атауы (екінші өріс) бос</translation>
    </message>
    <message>
        <source>наименование (второе поле) длиннее %1 символов</source>
        <translation>атауы (екінші өріс) %1 таңбадан ұзын</translation>
    </message>
    <message>
        <source>ID (третье поле, закрытое точкой с запятой) «%1» не является целым числом</source>
        <translation>ID (нүктелі үтірмен жабылған үшінші өріс) «%1» бүтін сан емес</translation>
    </message>
</context>
<context>
    <name>ReferenceImport</name>
    <message>
        <source>%1 «%2» не является целым числом</source>
        <translation>%1 «%2» бүтін сан емес</translation>
    </message>
    <message>
        <source>строка стоит до первого заголовка раздела</source>
        <translation>жол бөлімнің бірінші тақырыбынан бұрын тұр</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>%1-жол: %2</translation>
    </message>
    <message>
        <source>%1 %2, заменяется целиком: населенных пунктов %3, из них с прежним ID %4, новых %5; удаляемых %6</source>
        <translation>%1 %2, толығымен ауыстырылады: елді мекендер %3, оның ішінде бұрынғы ID-мен %4, жаңа %5; жойылатын %6</translation>
    </message>
    <message>
        <source>%1 %2: записей %3, из них обновляемых %4, новых %5</source>
        <translation>%1 %2: жазбалар %3, оның ішінде жаңартылатын %4, жаңа %5</translation>
    </message>
    <message>
        <source>Карточек, переносимых на новые ID населенных пунктов: хозяйств %1, КФХ %2</source>
        <translation>Елді мекендердің жаңа ID-ларына көшірілетін карточкалар: үй шаруашылықтары %1, Ш(Ф)Қ %2</translation>
    </message>
    <message>
        <source>Строк с ошибками (не загружаются): %1</source>
        <translation>Қатесі бар жолдар (жүктелмейді): %1</translation>
    </message>
</context>
<context>
    <name>ReferenceImportCommand</name>
    <message>
        <source>Из файла %1 будет загружено:</source>
        <translation>%1 файлынан жүктеледі:</translation>
    </message>
    <message>
        <source>Загрузить справочники? После загрузки программа будет закрыта.</source>
        <translation>Анықтамалықтарды жүктейміз бе? Жүктегеннен кейін бағдарлама жабылады.</translation>
    </message>
    <message>
        <source>Ошибка: </source>
        <translation>Қате: </translation>
    </message>
    <message>
        <source>Эти строки файла не загружены:</source>
        <translation>Файлдың мына жолдары жүктелмеді:</translation>
    </message>
    <message>
        <source>Импорт справочников</source>
        <translation>Анықтамалықтарды импорттау</translation>
    </message>
    <message>
        <source>Справочники (*.spr);;Все файлы (*)</source>
        <translation>Анықтамалықтар (*.spr);;Барлық файлдар (*)</translation>
    </message>
</context>
<context>
    <name>RegisterCommand</name>
    <message>
        <source>Реестр хозяйств %1</source>
        <translation>Шаруашылықтар тізілімі %1</translation>
    </message>
    <message>
        <source>Реестр КФХ %1</source>
        <translation>ШҚ тізілімі %1</translation>
    </message>
    <message>
        <source>Сохранить реестр</source>
        <translation>Тізілімді сақтау</translation>
    </message>
    <message>
        <source>Книги Excel</source>
        <translation>Excel кітаптары</translation>
    </message>
</context>
<context>
    <name>RegisterExport</name>
    <message>
        <source>Значение «%1» столбца %2 не является целым числом; выгрузка в Excel невозможна.</source>
        <translation>%2 бағанындағы «%1» мәні бүтін сан емес; Excel-ге шығару мүмкін емес.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2. Проверьте, что в выбранной папке можно сохранять файлы и на диске достаточно места, и повторите экспорт.</source>
        <translation>%1 файлын жазу мүмкін болмады: %2. Таңдалған қалтаға файл сақтауға болатынын және дискіде орын жеткілікті екенін тексеріп, экспортты қайталаңыз.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>В файле макета %1 нет отчета %2. Восстановите файл из дистрибутива программы.</source>
        <translation>%1 макет файлында %2 есебі жоқ. Файлды бағдарламаның дистрибутивінен қалпына келтіріңіз.</translation>
    </message>
    <message>
        <source>PDF…</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <source>Сохранить отчет в файл PDF</source>
        <translation>Есепті PDF файлына сақтау</translation>
    </message>
    <message>
        <source>ODF…</source>
        <translation>ODF…</translation>
    </message>
    <message>
        <source>Сохранить отчет в файл ODF для правки в текстовом редакторе</source>
        <translation>Есепті мәтіндік редакторда түзету үшін ODF файлына сақтау</translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation>Есепті сақтау</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF құжаты (*.pdf)</translation>
    </message>
    <message>
        <source>Документ ODF (*.odt)</source>
        <translation>ODF құжаты (*.odt)</translation>
    </message>
    <message>
        <source>В файле макета %1 нет отчета %2.</source>
        <translation>%1 макет файлында %2 есебі жоқ.</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Не удалось записать файл %1. Выберите другую папку или другое имя файла.</source>
        <translation>%1 файлын жазу мүмкін болмады. Басқа қалтаны немесе басқа файл атауын таңдаңыз.</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Файл макета отчета %1 испорчен (строка %2): %3. Исправьте файл или восстановите его из дистрибутива программы.</source>
        <translation>%1 есеп макетінің файлы бүлінген (%2-жол): %3. Файлды түзетіңіз немесе оны бағдарламаның дистрибутивінен қалпына келтіріңіз.</translation>
    </message>
    <message>
        <source>ориентация должна быть landscape или portrait</source>
        <translation>бағдар landscape немесе portrait болуы тиіс</translation>
    </message>
    <message>
        <source>поля задаются четырьмя числами в миллиметрах</source>
        <translation>жиектер миллиметрмен төрт санмен беріледі</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>белгісіз кілт «%1»</translation>
    </message>
    <message>
        <source>отчет %1 описан дважды</source>
        <translation>%1 есебі екі рет сипатталған</translation>
    </message>
    <message>
        <source>текст до первого раздела [report ...]</source>
        <translation>бірінші [report ...] бөліміне дейінгі мәтін</translation>
    </message>
    <message>
        <source>ожидается «ключ = значение» или «---»</source>
        <translation>«кілт = мән» немесе «---» күтіледі</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл макета отчета %1. Проверьте права доступа к нему.</source>
        <translation>%1 есеп макетінің файлын оқу мүмкін болмады. Оған қол жеткізу құқықтарын тексеріңіз.</translation>
    </message>
    <message>
        <source>Не найден файл макета отчета %1. Скопируйте его в папку программы из дистрибутива.</source>
        <translation>%1 есеп макетінің файлы табылмады. Оны дистрибутивтен бағдарлама қалтасына көшіріңіз.</translation>
    </message>
    <message>
        <source>доля задается как «ЧАСТЬ / ЦЕЛОЕ»</source>
        <translation>үлес «БӨЛІК / БҮТІН» түрінде беріледі</translation>
    </message>
</context>
<context>
    <name>ReportRenderer</name>
    <message>
        <source>Ошибка в шаблоне отчета %1 (%2): %3. Исправьте файл макета.</source>
        <translation>%1 есебінің үлгісінде қате (%2): %3. Макет файлын түзетіңіз.</translation>
    </message>
    <message>
        <source>Страница {{page}} из {{pages}}</source>
        <translation>{{pages}} беттің {{page}}-беті</translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <source>Добавить</source>
        <translation>Қосу</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Жою</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сақтау</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Болдырмау</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Улица</source>
        <translation>Көше</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Үй</translation>
    </message>
    <message>
        <source>Лицевой счет</source>
        <translation>Дербес шот</translation>
    </message>
    <message>
        <source>Идентификационный код дома</source>
        <translation>Үйдің сәйкестендіру коды</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Тегі</translation>
    </message>
    <message>
        <source>ИИН</source>
        <translation>ЖСН</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Аты</translation>
    </message>
    <message>
        <source>Квартира</source>
        <translation>Пәтер</translation>
    </message>
    <message>
        <source>Инд.код дома</source>
        <translation>Үйдің сәйк. коды</translation>
    </message>
    <message>
        <source>Зем.кад.книга</source>
        <translation>Жер-кад. кітабы</translation>
    </message>
    <message>
        <source>КАТО</source>
        <translation>КАТО</translation>
    </message>
    <message>
        <source>№ по зем.-кадастровой книге</source>
        <translation>Жер-кадастр кітабы бойынша №</translation>
    </message>
    <message>
        <source>РНН</source>
        <translation>СТН</translation>
    </message>
    <message>
        <source>/  ИИН</source>
        <translation>/  ЖСН</translation>
    </message>
    <message>
        <source>БИН</source>
        <translation>БСН</translation>
    </message>
    <message>
        <source>Адрес головного хозяйства</source>
        <translation>Бас шаруашылықтың мекенжайы</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Атауы</translation>
    </message>
    <message>
        <source>ФИО</source>
        <translation>ТАӘ</translation>
    </message>
    <message>
        <source>Адрес головного хоз-ва</source>
        <translation>Бас шаруашылықтың мекенжайы</translation>
    </message>
    <message>
        <source>Адрес филиала</source>
        <translation>Филиалдың мекенжайы</translation>
    </message>
    <message>
        <source>Адрес главы хоз-ва</source>
        <translation>Шаруашылық басшысының мекенжайы</translation>
    </message>
    <message>
        <source>№ по зем.кадастр.книге</source>
        <translation>Жер-кадастр кітабы бойынша №</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Іздеу</translation>
    </message>
    <message>
        <source>Глубокий поиск</source>
        <translation>Терең іздеу</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Табу</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Ашу</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Тазалау</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>Записи не найдены</source>
        <translation>Жазбалар табылмады</translation>
    </message>
    <message>
        <source>Найдено записей</source>
        <translation>Табылған жазбалар</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 (барлығы %2)</translation>
    </message>
</context>
<context>
    <name>SectionGridColumns</name>
    <message>
        <source>Дата актуализации</source>
        <translation>Өзектендірілген күні</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Саны</translation>
    </message>
    <message>
        <source>Всего земли</source>
        <translation>Барлық жер</translation>
    </message>
    <message>
        <source>под постройками</source>
        <translation>құрылыстар астында</translation>
    </message>
    <message>
        <source>под сельскохозяйствен ными угодьями</source>
        <translation>ауыл шаруашылығы алқаптары астында</translation>
    </message>
    <message>
        <source>пашни</source>
        <translation>егістік</translation>
    </message>
    <message>
        <source>многолетние насаждения</source>
        <translation>көпжылдық екпелер</translation>
    </message>
    <message>
        <source>залежь</source>
        <translation>тыңайған жер</translation>
    </message>
    <message>
        <source>пастбища</source>
        <translation>жайылымдар</translation>
    </message>
    <message>
        <source>сенокосы</source>
        <translation>шабындықтар</translation>
    </message>
    <message>
        <source>прочие земли</source>
        <translation>өзге жерлер</translation>
    </message>
    <message>
        <source>сдано в аренду земли</source>
        <translation>жалға берілген жер</translation>
    </message>
    <message>
        <source>взято в аренду земли</source>
        <translation>жалға алынған жер</translation>
    </message>
    <message>
        <source>из них: пашни</source>
        <translation>оның ішінде: егістік</translation>
    </message>
    <message>
        <source>из них: пастбища</source>
        <translation>оның ішінде: жайылымдар</translation>
    </message>
    <message>
        <source>из них: сенокосы</source>
        <translation>оның ішінде: шабындықтар</translation>
    </message>
    <message>
        <source>Посевная площадь всего</source>
        <translation>Егіс алқабы, барлығы</translation>
    </message>
    <message>
        <source>зерновые (за исключением риса) и бобовые культуры</source>
        <translation>дәнді (күріштен басқа) және бұршақ дақылдары</translation>
    </message>
    <message>
        <source>пшеница твердая озимая</source>
        <translation>күздік қатты бидай</translation>
    </message>
    <message>
        <source>пшеница твердая яровая</source>
        <translation>жаздық қатты бидай</translation>
    </message>
    <message>
        <source>пшеница мягкая озимая сильная</source>
        <translation>күздік жұмсақ күшті бидай</translation>
    </message>
    <message>
        <source>пшеница мягкая озимая</source>
        <translation>күздік жұмсақ бидай</translation>
    </message>
    <message>
        <source>пшеница мягкая яровая</source>
        <translation>жаздық жұмсақ бидай</translation>
    </message>
    <message>
        <source>пшеница яровая сильная</source>
        <translation>жаздық күшті бидай</translation>
    </message>
    <message>
        <source>кукуруза (маис)</source>
        <translation>жүгері (маис)</translation>
    </message>
    <message>
        <source>ячмень озимый</source>
        <translation>күздік арпа</translation>
    </message>
    <message>
        <source>ячмень яровой</source>
        <translation>жаздық арпа</translation>
    </message>
    <message>
        <source>рожь озимая</source>
        <translation>күздік қарабидай</translation>
    </message>
    <message>
        <source>рожь яровая</source>
        <translation>жаздық қарабидай</translation>
    </message>
    <message>
        <source>овес</source>
        <translation>сұлы</translation>
    </message>
    <message>
        <source>сорго (джугара)</source>
        <translation>құмай (ақ жүгері)</translation>
    </message>
    <message>
        <source>просо</source>
        <translation>тары</translation>
    </message>
    <message>
        <source>гречиха</source>
        <translation>қарақұмық</translation>
    </message>
    <message>
        <source>тритикале (пшенично-ржаной гибрид) озимый</source>
        <translation>күздік тритикале (бидай мен қарабидай будандасы)</translation>
    </message>
    <message>
        <source>тритикале (пшенично-ржаной гибрид) яровой</source>
        <translation>жаздық тритикале (бидай мен қарабидай будандасы)</translation>
    </message>
    <message>
        <source>смесь колосовых</source>
        <translation>масақты дақылдар қоспасы</translation>
    </message>
    <message>
        <source>овощи бобовые зеленые (свежие)</source>
        <translation>бұршақ тұқымдас жасыл көкөністер (балғын)</translation>
    </message>
    <message>
        <source>фасоль зеленая (свежая)</source>
        <translation>жасыл үрмебұршақ (балғын)</translation>
    </message>
    <message>
        <source>горох зеленый (свежий)</source>
        <translation>жасыл асбұршақ (балғын)</translation>
    </message>
    <message>
        <source>овощи бобовые сушеные</source>
        <translation>кептірілген бұршақ тұқымдас көкөністер</translation>
    </message>
    <message>
        <source>фасоль сушеная</source>
        <translation>кептірілген үрмебұршақ</translation>
    </message>
    <message>
        <source>нут (турецкий горох), сушеный</source>
        <translation>ноқат (түрік бұршағы), кептірілген</translation>
    </message>
    <message>
        <source>чечевица сушенная</source>
        <translation>кептірілген жасымық</translation>
    </message>
    <message>
        <source>горох сушенная</source>
        <translation>кептірілген асбұршақ</translation>
    </message>
    <message>
        <source>культуры зерновые прочие, не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген өзге дәнді дақылдар</translation>
    </message>
    <message>
        <source>Масличные культуры</source>
        <translation>Майлы дақылдар</translation>
    </message>
    <message>
        <source>семена льна-кудряша</source>
        <translation>майлы зығыр (кудряш) тұқымы</translation>
    </message>
    <message>
        <source>семена горчицы</source>
        <translation>қыша тұқымы</translation>
    </message>
    <message>
        <source>семена рапса озимого</source>
        <translation>күздік рапс тұқымы</translation>
    </message>
    <message>
        <source>семена рапса ярового (кольза)</source>
        <translation>жаздық рапс (кольза) тұқымы</translation>
    </message>
    <message>
        <source>семена сурепки озимой</source>
        <translation>күздік сурепка тұқымы</translation>
    </message>
    <message>
        <source>семена сурепки яровой</source>
        <translation>жаздық сурепка тұқымы</translation>
    </message>
    <message>
        <source>семена подсолнечника</source>
        <translation>күнбағыс тұқымы</translation>
    </message>
    <message>
        <source>семена сафлора</source>
        <translation>мақсары тұқымы</translation>
    </message>
    <message>
        <source>бобы соевые</source>
        <translation>соя бұршағы</translation>
    </message>
    <message>
        <source>орехи земляные, нелущеные</source>
        <translation>жержаңғақ, аршылмаған</translation>
    </message>
    <message>
        <source>семена масличные не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген майлы дақылдар тұқымы</translation>
    </message>
    <message>
        <source>Рис, необрушенный</source>
        <translation>Күріш, аршылмаған (шалы)</translation>
    </message>
    <message>
        <source>Овощи и бахчевые, корнеплоды и клубнеплоды</source>
        <translation>Көкөністер мен бақша дақылдары, тамыржемістілер мен түйнекжемістілер</translation>
    </message>
    <message>
        <source>спаржа</source>
        <translation>қасқыржем (спаржа)</translation>
    </message>
    <message>
        <source>капуста</source>
        <translation>қырыққабат</translation>
    </message>
    <message>
        <source>капуста кочанная</source>
        <translation>ақбас қырыққабат</translation>
    </message>
    <message>
        <source>капуста цветная </source>
        <translation>гүлді қырыққабат </translation>
    </message>
    <message>
        <source>брокколи</source>
        <translation>брокколи</translation>
    </message>
    <message>
        <source>ревень</source>
        <translation>рауғаш</translation>
    </message>
    <message>
        <source>щавель</source>
        <translation>қымыздық</translation>
    </message>
    <message>
        <source>укроп</source>
        <translation>аскөк</translation>
    </message>
    <message>
        <source>петрушка листовая</source>
        <translation>жапырақты ақжелкен</translation>
    </message>
    <message>
        <source>салат</source>
        <translation>салат</translation>
    </message>
    <message>
        <source>овощи листовые или черенковые прочие</source>
        <translation>өзге жапырақты немесе сабақты көкөністер</translation>
    </message>
    <message>
        <source>бахчевые культуры</source>
        <translation>бақша дақылдары</translation>
    </message>
    <message>
        <source>арбузы</source>
        <translation>қарбыз</translation>
    </message>
    <message>
        <source>дыни</source>
        <translation>қауын</translation>
    </message>
    <message>
        <source>баклажаны</source>
        <translation>баялды</translation>
    </message>
    <message>
        <source>огурцы открытого грунта</source>
        <translation>ашық топырақтағы қияр</translation>
    </message>
    <message>
        <source>помидоры открытого грунта</source>
        <translation>ашық топырақтағы қызанақ</translation>
    </message>
    <message>
        <source>перцы</source>
        <translation>бұрыш</translation>
    </message>
    <message>
        <source>тыква</source>
        <translation>асқабақ</translation>
    </message>
    <message>
        <source>кабачки</source>
        <translation>кәді</translation>
    </message>
    <message>
        <source>патиссоны</source>
        <translation>патиссон</translation>
    </message>
    <message>
        <source>культуры плодово-овощные, не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген жеміс-көкөніс дақылдары</translation>
    </message>
    <message>
        <source>морковь столовая</source>
        <translation>асхана сәбізі</translation>
    </message>
    <message>
        <source>чеснок</source>
        <translation>сарымсақ</translation>
    </message>
    <message>
        <source>лук репчатый</source>
        <translation>бас пияз</translation>
    </message>
    <message>
        <source>лук-севок</source>
        <translation>пияз көшеті (севок)</translation>
    </message>
    <message>
        <source>лук-батун</source>
        <translation>батун пиязы</translation>
    </message>
    <message>
        <source>овощи луковичные прочие</source>
        <translation>өзге пиязшықты көкөністер</translation>
    </message>
    <message>
        <source>сельдерей корневой</source>
        <translation>тамырлы балдыркөк</translation>
    </message>
    <message>
        <source>редис</source>
        <translation>шалғамша (редис)</translation>
    </message>
    <message>
        <source>свекла столовая</source>
        <translation>асхана қызылшасы</translation>
    </message>
    <message>
        <source> редька</source>
        <translation> шомыр</translation>
    </message>
    <message>
        <source>хрен</source>
        <translation>ақтамыр</translation>
    </message>
    <message>
        <source>корнеплоды, клубни или луковицы (без высокого содержания крахмала или инулина) прочие</source>
        <translation>өзге тамыржемістер, түйнектер немесе пиязшықтар (крахмал немесе инулин мөлшері жоғары емес)</translation>
    </message>
    <message>
        <source>овощи свежие не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген балғын көкөністер</translation>
    </message>
    <message>
        <source>свекла сахарная</source>
        <translation>қант қызылшасы</translation>
    </message>
    <message>
        <source>грибы</source>
        <translation>саңырауқұлақтар</translation>
    </message>
    <message>
        <source>картофель</source>
        <translation>картоп</translation>
    </message>
    <message>
        <source>Табак</source>
        <translation>Темекі</translation>
    </message>
    <message>
        <source>Хлопок, очищенный или не очищенный от семян</source>
        <translation>Тұқымнан тазартылған немесе тазартылмаған мақта</translation>
    </message>
    <message>
        <source>Культуры кормовые</source>
        <translation>Мал азықтық дақылдар</translation>
    </message>
    <message>
        <source>культуры кормовые корнеплодные</source>
        <translation>мал азықтық тамыржемісті дақылдар</translation>
    </message>
    <message>
        <source>культуры кормовые бахчевые</source>
        <translation>мал азықтық бақша дақылдары</translation>
    </message>
    <message>
        <source>культуры кормовые зерновые</source>
        <translation>мал азықтық дәнді дақылдар</translation>
    </message>
    <message>
        <source>суданская трава</source>
        <translation>судан шөбі</translation>
    </message>
    <message>
        <source>культуры кормовые зернобобовые</source>
        <translation>мал азықтық дәнді бұршақ дақылдары</translation>
    </message>
    <message>
        <source>культуры кормовые на силос (без кукурузы)</source>
        <translation>сүрлемге арналған мал азықтық дақылдар (жүгеріден басқа)</translation>
    </message>
    <message>
        <source>кукуруза на корм</source>
        <translation>мал азығына арналған жүгері</translation>
    </message>
    <message>
        <source>продукция из трав, выращенных на пашне (яровый сев)</source>
        <translation>егістікте өсірілген шөптерден алынған өнім (жаздық егіс)</translation>
    </message>
    <message>
        <source>продукция из однолетних трав, выращенных на пашне</source>
        <translation>егістікте өсірілген біржылдық шөптерден алынған өнім</translation>
    </message>
    <message>
        <source>продукция из многолетних трав, выращенных на пашне</source>
        <translation>егістікте өсірілген көпжылдық шөптерден алынған өнім</translation>
    </message>
    <message>
        <source>семена люцерны</source>
        <translation>жоңышқа тұқымы</translation>
    </message>
    <message>
        <source>Укосная площадь многолетних трав посева прошлых лет</source>
        <translation>Өткен жылдары егілген көпжылдық шөптердің шабылатын алаңы</translation>
    </message>
    <message>
        <source>культуры кормовые прочие</source>
        <translation>өзге мал азықтық дақылдар</translation>
    </message>
    <message>
        <source>Цветы</source>
        <translation>Гүлдер</translation>
    </message>
    <message>
        <source>Культуры многолетние</source>
        <translation>Көпжылдық дақылдар</translation>
    </message>
    <message>
        <source>виноград</source>
        <translation>жүзім</translation>
    </message>
    <message>
        <source>яблоки</source>
        <translation>алма</translation>
    </message>
    <message>
        <source>груши</source>
        <translation>алмұрт</translation>
    </message>
    <message>
        <source>абрикосы</source>
        <translation>өрік</translation>
    </message>
    <message>
        <source>вишня</source>
        <translation>шие</translation>
    </message>
    <message>
        <source>персики</source>
        <translation>шабдалы</translation>
    </message>
    <message>
        <source>сливы</source>
        <translation>қара өрік</translation>
    </message>
    <message>
        <source>терн</source>
        <translation>тікенді қара өрік (терн)</translation>
    </message>
    <message>
        <source>плоды семечковые и косточковые прочие</source>
        <translation>өзге дәнекті және сүйекті жемістер</translation>
    </message>
    <message>
        <source>боярышник</source>
        <translation>долана</translation>
    </message>
    <message>
        <source>шиповник</source>
        <translation>итмұрын</translation>
    </message>
    <message>
        <source>ирга</source>
        <translation>ирга</translation>
    </message>
    <message>
        <source>Ягоды и плоды</source>
        <translation>Жидектер мен жемістер</translation>
    </message>
    <message>
        <source>малина</source>
        <translation>таңқурай</translation>
    </message>
    <message>
        <source>земляника (клубника)</source>
        <translation>бүлдірген (құлпынай)</translation>
    </message>
    <message>
        <source>смородина</source>
        <translation>қарақат</translation>
    </message>
    <message>
        <source>крыжовник</source>
        <translation>тошала</translation>
    </message>
    <message>
        <source>ягоды и плоды, не включенные в другие группировки</source>
        <translation>басқа топтамаларға енгізілмеген жидектер мен жемістер</translation>
    </message>
    <message>
        <source>орехи</source>
        <translation>жаңғақтар</translation>
    </message>
    <message>
        <source>из нее вне пределов округа</source>
        <translation>оның ішінде округ шегінен тыс</translation>
    </message>
    <message>
        <source>Вид техники</source>
        <translation>Техника түрі</translation>
    </message>
    <message>
        <source>Наименование оборудования</source>
        <translation>Жабдықтың атауы</translation>
    </message>
    <message>
        <source>Вид постройки</source>
        <translation>Құрылыс түрі</translation>
    </message>
    <message>
        <source>Вместимость(Тонн)</source>
        <translation>Сыйымдылығы (тонна)</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Түрі</translation>
    </message>
    <message>
        <source>Единиц</source>
        <translation>Бірлік</translation>
    </message>
    <message>
        <source>общ.емкость, куб.м</source>
        <translation>жалпы сыйымдылығы, текше м</translation>
    </message>
    <message>
        <source>Вид помещения</source>
        <translation>Үй-жай түрі</translation>
    </message>
    <message>
        <source>площадь, кв.м.</source>
        <translation>алаңы, ш. м.</translation>
    </message>
    <message>
        <source>Виды торговых точек</source>
        <translation>Сауда нүктелерінің түрлері</translation>
    </message>
    <message>
        <source>Торговая площадь (кв.м.)</source>
        <translation>Сауда алаңы (ш. м.)</translation>
    </message>
    <message>
        <source>Наим.закупочных объединений</source>
        <translation>Сатып алу бірлестіктерінің атауы</translation>
    </message>
    <message>
        <source>Зерно</source>
        <translation>Астық</translation>
    </message>
    <message>
        <source>Масличные</source>
        <translation>Майлы дақылдар</translation>
    </message>
    <message>
        <source>Овощи</source>
        <translation>Көкөністер</translation>
    </message>
    <message>
        <source>Плоды и ягоды</source>
        <translation>Жемістер мен жидектер</translation>
    </message>
    <message>
        <source>Молоко</source>
        <translation>Сүт</translation>
    </message>
    <message>
        <source>Мясо</source>
        <translation>Ет</translation>
    </message>
    <message>
        <source>Шкуры</source>
        <translation>Терілер</translation>
    </message>
    <message>
        <source>Шерсть</source>
        <translation>Жүн</translation>
    </message>
    <message>
        <source>Прочее</source>
        <translation>Өзгелері</translation>
    </message>
    <message>
        <source>Занято в с/хпроизводстве членов крестьянского (фермерского) хозяйства - всего, человек</source>
        <translation>А/ш өндірісінде жұмыспен қамтылған шаруа (фермер) қожалығы мүшелері - барлығы, адам</translation>
    </message>
    <message>
        <source>     из них женщины</source>
        <translation>     оның ішінде әйелдер</translation>
    </message>
    <message>
        <source>Привлечено наемных работников, человек</source>
        <translation>Тартылған жалдамалы қызметкерлер, адам</translation>
    </message>
    <message>
        <source>Занято в переработке с/х продукции и других видах деятельности - всего, человек</source>
        <translation>А/ш өнімдерін қайта өңдеуде және қызметтің басқа түрлерінде жұмыспен қамтылғандар - барлығы, адам</translation>
    </message>
    <message>
        <source>Кадастровая (оценочная) стоимость земельного участка</source>
        <translation>Жер учаскесінің кадастрлық (бағалау) құны</translation>
    </message>
    <message>
        <source>Стоимость сельскохозяйственных машин и оборудования</source>
        <translation>Ауыл шаруашылығы машиналары мен жабдықтарының құны</translation>
    </message>
    <message>
        <source>Стоимость зданий и сооружений, находящихся на землях сельскохозяйственного назначения</source>
        <translation>Ауыл шаруашылығы мақсатындағы жерлерде орналасқан ғимараттар мен құрылыстардың құны</translation>
    </message>
</context>
<context>
    <name>SheetHeadings</name>
    <message>
        <source>Не найден файл шаблона заголовков %1. Восстановите его в папке программы и повторите экспорт.</source>
        <translation>%1 тақырыптар үлгісінің файлы табылмады. Оны бағдарлама қалтасында қалпына келтіріп, экспортты қайталаңыз.</translation>
    </message>
    <message>
        <source>Строка %1 файла шаблона заголовков %2 не понятна: «%3».</source>
        <translation>%2 тақырыптар үлгісі файлының %1-жолы түсініксіз: «%3».</translation>
    </message>
</context>
<context>
    <name>SourceDatabase</name>
    <message>
        <source>Файл %1 не является базой данных хозяйственных книг. Выберите файл p1.fdb другого округа.</source>
        <translation>%1 файлы шаруашылық кітаптарының дерекқоры емес. Басқа округтің p1.fdb файлын таңдаңыз.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1.</source>
        <translation>%1 файлын оқу мүмкін болмады.</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Система заблокированна на 5 минут.</source>
        <translation>Жүйе 5 минутқа бұғатталды.</translation>
    </message>
    <message>
        <source>Неопределена версия базы. Возможно база не была обновлена</source>
        <translation>Дерекқор нұсқасы анықталмады. Дерекқор жаңартылмаған болуы мүмкін</translation>
    </message>
    <message>
        <source>Несоответствие версии базы с версией исполняемого файла</source>
        <translation>Дерекқор нұсқасы бағдарлама нұсқасына сәйкес келмейді</translation>
    </message>
</context>
<context>
    <name>TFArh</name>
    <message>
        <source>Да</source>
        <translation>Иә</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Жоқ</translation>
    </message>
    <message>
        <source>Создание среза периода</source>
        <translation>Кезең кесіндісін жасау</translation>
    </message>
    <message>
        <source>Внимание: Вы действительно хотите сохранить текущее состояние книг в периоде?</source>
        <translation>Назар аударыңыз: кітаптардың қазіргі жай-күйін кезеңде шынымен сақтағыңыз келе ме?</translation>
    </message>
    <message>
        <source>Период:</source>
        <translation>Кезең:</translation>
    </message>
</context>
<context>
    <name>TFExpPK</name>
    <message>
        <source>Экспорт данных книг</source>
        <translation>Кітаптар деректерінің экспорты</translation>
    </message>
    <message>
        <source>Выберите период</source>
        <translation>Кезеңді таңдаңыз</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Кезең</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Нұсқа</translation>
    </message>
    <message>
        <source>Дата актуализации</source>
        <translation>Өзектендірілген күні</translation>
    </message>
</context>
<context>
    <name>TFFLK</name>
    <message>
        <source>Результат проверки ФЛК</source>
        <translation>ФЛБ тексеру нәтижесі</translation>
    </message>
    <message>
        <source>ОБЯЗАТЕЛЬНО ДЛЯ ИСПРАВЛЕНИЯ:</source>
        <translation>МІНДЕТТІ ТҮРДЕ ТҮЗЕТУ КЕРЕК:</translation>
    </message>
    <message>
        <source>ПРЕДУПРЕЖДЕНИЕ:</source>
        <translation>ЕСКЕРТУ:</translation>
    </message>
    <message>
        <source>Сохранить результат</source>
        <translation>Нәтижені сақтау</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Жабу</translation>
    </message>
    <message>
        <source>Сохраняем</source>
        <translation>Сақтау</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сақтау</translation>
    </message>
    <message>
        <source>Данные успешно сохранены!</source>
        <translation>Деректер сәтті сақталды!</translation>
    </message>
</context>
<context>
    <name>TFImportData</name>
    <message>
        <source>Импорт данных</source>
        <translation>Деректерді импорттау</translation>
    </message>
    <message>
        <source>Домашние хозяйства</source>
        <translation>Үй шаруашылықтары</translation>
    </message>
    <message>
        <source>Крестьянские хозяйства</source>
        <translation>Шаруа қожалықтары</translation>
    </message>
    <message>
        <source>Анализ базы</source>
        <translation>Дерекқорды талдау</translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Дублирующие записи</source>
        <translation>Қайталанатын жазбалар</translation>
    </message>
    <message>
        <source>Перенесенные записи</source>
        <translation>Көшірілген жазбалар</translation>
    </message>
    <message>
        <source>БД хозяйственных книг (*.fdb);;Все файлы (*)</source>
        <translation>Шаруашылық кітаптарының ДҚ (*.fdb);;Барлық файлдар (*)</translation>
    </message>
    <message>
        <source>Импорт данных прерван, в рабочую базу не перенесено ни одной записи.</source>
        <translation>Деректерді импорттау тоқтатылды, жұмыс дерекқорына бірде-бір жазба көшірілмеді.</translation>
    </message>
    <message>
        <source>Ошибка базы данных.</source>
        <translation>Дерекқор қатесі.</translation>
    </message>
</context>
<context>
    <name>TFSelPeriod</name>
    <message>
        <source>Период для работы</source>
        <translation>Жұмыс кезеңі</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Баптаулар</translation>
    </message>
    <message>
        <source>Выберите период</source>
        <translation>Кезеңді таңдаңыз</translation>
    </message>
    <message>
        <source>Выберите нас.пункт</source>
        <translation>Елді мекенді таңдаңыз</translation>
    </message>
    <message>
        <source>В сельском округе нет ни одного населенного пункта. Выберите сельский округ в «Настройки».</source>
        <translation>Ауылдық округте бірде-бір елді мекен жоқ. «Баптаулар» бөлімінде ауылдық округті таңдаңыз.</translation>
    </message>
    <message>
        <source>Не выбран период. Выберите период в списке «Выберите период».</source>
        <translation>Кезең таңдалмаған. Кезеңді «Кезеңді таңдаңыз» тізімінен таңдаңыз.</translation>
    </message>
    <message>
        <source>Не выбран населенный пункт. Выберите его в списке «Выберите нас.пункт».</source>
        <translation>Елді мекен таңдалмаған. Оны «Елді мекенді таңдаңыз» тізімінен таңдаңыз.</translation>
    </message>
</context>
<context>
    <name>TFTS</name>
    <message>
        <source>Табличное представление</source>
        <translation>Кестелік көрініс</translation>
    </message>
    <message>
        <source>Первая запись</source>
        <translation>Бірінші жазба</translation>
    </message>
    <message>
        <source>Последняя запись</source>
        <translation>Соңғы жазба</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Жаңарту</translation>
    </message>
    <message>
        <source>Выгрузить в Excel</source>
        <translation>Excel-ге жүктеп шығару</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Басқаша сақтау</translation>
    </message>
    <message>
        <source>Выгрузка прошла успешно!</source>
        <translation>Жүктеп шығару сәтті аяқталды!</translation>
    </message>
    <message>
        <source>Запись %1 из %2</source>
        <translation>Жазба: %1 (барлығы %2)</translation>
    </message>
</context>
<context>
    <name>TFlogin</name>
    <message>
        <source>Вход в систему</source>
        <translation>Жүйеге кіру</translation>
    </message>
    <message>
        <source>Изменить пароль</source>
        <translation>Құпиясөзді өзгерту</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>Логин</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Құпиясөз</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Лицевой счет</source>
        <translation>Дербес шот</translation>
    </message>
    <message>
        <source>Улица</source>
        <translation>Көше</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Үй</translation>
    </message>
    <message>
        <source>Квартира</source>
        <translation>Пәтер</translation>
    </message>
    <message>
        <source>ФИО главы хозяйства</source>
        <translation>Шаруашылық басшысының ТАӘ</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Атауы</translation>
    </message>
    <message>
        <source>Приложение уже работает!</source>
        <translation>Бағдарлама іске қосылып тұр!</translation>
    </message>
    <message>
        <source>Вы действительно хотите изменить на %1?</source>
        <translation>Шынымен %1 етіп өзгерткіңіз келе ме?</translation>
    </message>
    <message>
        <source>Данные успешно обновлены!</source>
        <translation>Деректер сәтті жаңартылды!</translation>
    </message>
</context>
<context>
    <name>TFproper</name>
    <message>
        <source>Персональные настройки</source>
        <translation>Жеке баптаулар</translation>
    </message>
    <message>
        <source>КАТО с.о.</source>
        <translation>А.о. КАТО</translation>
    </message>
    <message>
        <source>Наименование с.о.</source>
        <translation>А.о. атауы</translation>
    </message>
    <message>
        <source>ФИО акима</source>
        <translation>Әкімнің ТАӘ</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сақтау</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Жаңарту</translation>
    </message>
    <message>
        <source>Первая</source>
        <translation>Бірінші</translation>
    </message>
    <message>
        <source>Предыдущая</source>
        <translation>Алдыңғы</translation>
    </message>
    <message>
        <source>Следующая</source>
        <translation>Келесі</translation>
    </message>
    <message>
        <source>Последняя</source>
        <translation>Соңғы</translation>
    </message>
    <message>
        <source>Перечень населенных пунктов округа</source>
        <translation>Округтегі елді мекендердің тізбесі</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Таңдау</translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Жабу</translation>
    </message>
</context>
<context>
    <name>TFselkato</name>
    <message>
        <source>Выберите като</source>
        <translation>КАТО-ны таңдаңыз</translation>
    </message>
    <message>
        <source>Нас. пункт</source>
        <translation>Елді мекен</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Облыс</translation>
    </message>
    <message>
        <source>Район</source>
        <translation>Аудан</translation>
    </message>
    <message>
        <source>Сельский округ</source>
        <translation>Ауылдық округ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Болдырмау</translation>
    </message>
</context>
<context>
    <name>TableViewColumns</name>
    <message>
        <source>ФИО</source>
        <translation>ТАӘ</translation>
    </message>
    <message>
        <source>Пол</source>
        <translation>Жынысы</translation>
    </message>
    <message>
        <source>Год образования хоз-ва</source>
        <translation>Шаруашылықтың құрылған жылы</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Атауы</translation>
    </message>
    <message>
        <source>РНН</source>
        <translation>СТН</translation>
    </message>
    <message>
        <source>БИН</source>
        <translation>БСН</translation>
    </message>
    <message>
        <source>ИИН</source>
        <translation>ЖСН</translation>
    </message>
    <message>
        <source>№по зем.-кадастр.книге</source>
        <translation>Жер-кадастр кітабы бойынша №</translation>
    </message>
    <message>
        <source>Адрес головного хозяйства</source>
        <translation>Бас шаруашылықтың мекенжайы</translation>
    </message>
    <message>
        <source>Адрес филиала хозяйства</source>
        <translation>Шаруашылық филиалының мекенжайы</translation>
    </message>
    <message>
        <source>Пост.местожительство главы хозяйства</source>
        <translation>Шаруашылық басшысының тұрақты тұрғылықты жері</translation>
    </message>
    <message>
        <source>Код ОКЭД</source>
        <translation>ЭҚЖЖ коды</translation>
    </message>
    <message>
        <source>Основное напр.деят-ти</source>
        <translation>Қызметтің негізгі бағыты</translation>
    </message>
    <message>
        <source>Вторичные напр.деят-ти</source>
        <translation>Қызметтің қосалқы бағыттары</translation>
    </message>
    <message>
        <source>Населенный пункт</source>
        <translation>Елді мекен</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Кезең</translation>
    </message>
    <message>
        <source>Дата среза</source>
        <translation>Кесінді күні</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Хозяйство</source>
        <translation>Шаруашылық</translation>
    </message>
    <message>
        <source>Порядковый номер</source>
        <translation>Реттік нөмірі</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Тегі</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Аты</translation>
    </message>
    <message>
        <source>Отчество</source>
        <translation>Әкесінің аты</translation>
    </message>
    <message>
        <source>Отношение к первому чл.домох-ва</source>
        <translation>ҮШ бірінші мүшесіне қатысы</translation>
    </message>
    <message>
        <source>Номер родителя</source>
        <translation>Ата-анасының нөмірі</translation>
    </message>
    <message>
        <source>Номер супруги</source>
        <translation>Жұбайының нөмірі</translation>
    </message>
    <message>
        <source>Национальность</source>
        <translation>Ұлты</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Туған күні</translation>
    </message>
    <message>
        <source>Дата смерти</source>
        <translation>Қайтыс болған күні</translation>
    </message>
    <message>
        <source>Дата перв.брака</source>
        <translation>Алғашқы неке күні</translation>
    </message>
    <message>
        <source>Дата вдовства</source>
        <translation>Жесір қалған күні</translation>
    </message>
    <message>
        <source>Дата развода</source>
        <translation>Ажырасқан күні</translation>
    </message>
    <message>
        <source>Дата посл.брака</source>
        <translation>Соңғы неке күні</translation>
    </message>
    <message>
        <source>Дата прибытия</source>
        <translation>Келген күні</translation>
    </message>
    <message>
        <source>Дата выбытия</source>
        <translation>Шығу күні</translation>
    </message>
    <message>
        <source>Образование</source>
        <translation>Білімі</translation>
    </message>
    <message>
        <source>Обуч.в орг.образования</source>
        <translation>Білім беру ұйымында оқуы</translation>
    </message>
    <message>
        <source>Положение занятости</source>
        <translation>Жұмыспен қамтылу жағдайы</translation>
    </message>
    <message>
        <source>Источник средств к сущ-ю</source>
        <translation>Күнкөріс қаражатының көзі</translation>
    </message>
    <message>
        <source>Вид жилого дома</source>
        <translation>Тұрғын үйдің түрі</translation>
    </message>
    <message>
        <source>Ситуация дома</source>
        <translation>Үйдің жай-күйі</translation>
    </message>
    <message>
        <source>Вид собственности жилого пом-я</source>
        <translation>Тұрғын үй-жайдың меншік түрі</translation>
    </message>
    <message>
        <source>Материал стен</source>
        <translation>Қабырға материалы</translation>
    </message>
    <message>
        <source>Кол.комнат</source>
        <translation>Бөлме саны</translation>
    </message>
    <message>
        <source> электричество</source>
        <translation> электр қуаты</translation>
    </message>
    <message>
        <source>водопровод</source>
        <translation>су құбыры</translation>
    </message>
    <message>
        <source>горячее водоснабжение</source>
        <translation>ыстық сумен жабдықтау</translation>
    </message>
    <message>
        <source>канализация</source>
        <translation>кәріз</translation>
    </message>
    <message>
        <source>ванна, душ</source>
        <translation>ванна, душ</translation>
    </message>
    <message>
        <source>отопление от ТЭЦ</source>
        <translation>ЖЭО-дан жылыту</translation>
    </message>
    <message>
        <source>отопление от индив. установок</source>
        <translation>жеке қондырғылардан жылыту</translation>
    </message>
    <message>
        <source>Газ природный</source>
        <translation>Табиғи газ</translation>
    </message>
    <message>
        <source>Газ привозной</source>
        <translation>Әкелінетін газ</translation>
    </message>
    <message>
        <source>горяч.водосн. от индив.водонагр-ей</source>
        <translation>жеке су жылытқыштардан ыстық су</translation>
    </message>
    <message>
        <source>электроплита</source>
        <translation>электр плитасы</translation>
    </message>
    <message>
        <source>печное отопление</source>
        <translation>пешпен жылыту</translation>
    </message>
    <message>
        <source>общая (полезная) площадь</source>
        <translation>жалпы (пайдалы) алаңы</translation>
    </message>
    <message>
        <source>жилая площадь</source>
        <translation>тұрғын алаңы</translation>
    </message>
    <message>
        <source>Код АР</source>
        <translation>МТ коды</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Всего земли</source>
        <translation>Барлық жер</translation>
    </message>
    <message>
        <source>/вне округа</source>
        <translation>/округтан тыс</translation>
    </message>
    <message>
        <source>Под постройками</source>
        <translation>Құрылыстар астында</translation>
    </message>
    <message>
        <source>Сельхозугодья</source>
        <translation>Ауыл шаруашылығы алқаптары</translation>
    </message>
    <message>
        <source>Пашня</source>
        <translation>Егістік</translation>
    </message>
    <message>
        <source>Сады/Многолетние насаждения</source>
        <translation>Бақтар/Көпжылдық екпелер</translation>
    </message>
    <message>
        <source>Залежи</source>
        <translation>Тыңайған жерлер</translation>
    </message>
    <message>
        <source>Пастбища</source>
        <translation>Жайылымдар</translation>
    </message>
    <message>
        <source>Сенокосы</source>
        <translation>Шабындықтар</translation>
    </message>
    <message>
        <source>Прочие земли</source>
        <translation>Өзге жерлер</translation>
    </message>
    <message>
        <source>Сдано в аренду</source>
        <translation>Жалға берілген</translation>
    </message>
    <message>
        <source>Взято в аренду</source>
        <translation>Жалға алынған</translation>
    </message>
    <message>
        <source>Посевная пл.,всего</source>
        <translation>Егіс алқабы, барлығы</translation>
    </message>
    <message>
        <source>зерно</source>
        <translation>астық</translation>
    </message>
    <message>
        <source>пшеница</source>
        <translation>бидай</translation>
    </message>
    <message>
        <source>кукуруза</source>
        <translation>жүгері</translation>
    </message>
    <message>
        <source>ячмень</source>
        <translation>арпа</translation>
    </message>
    <message>
        <source>рожь</source>
        <translation>қарабидай</translation>
    </message>
    <message>
        <source>овес</source>
        <translation>сұлы</translation>
    </message>
    <message>
        <source>сорго</source>
        <translation>құмай</translation>
    </message>
    <message>
        <source>просо</source>
        <translation>тары</translation>
    </message>
    <message>
        <source>зерно прочее</source>
        <translation>өзге астық</translation>
    </message>
    <message>
        <source>Семена масличные</source>
        <translation>Майлы дақылдар тұқымы</translation>
    </message>
    <message>
        <source>сем.подсолнечника</source>
        <translation>күнбағыс тұқымы</translation>
    </message>
    <message>
        <source>Табак</source>
        <translation>Темекі</translation>
    </message>
    <message>
        <source>Сахарная свекла</source>
        <translation>Қант қызылшасы</translation>
    </message>
    <message>
        <source>Хлопок</source>
        <translation>Мақта</translation>
    </message>
    <message>
        <source>Солома и корма</source>
        <translation>Сабан және мал азығы</translation>
    </message>
    <message>
        <source>ОВОЩИ</source>
        <translation>КӨКӨНІСТЕР</translation>
    </message>
    <message>
        <source>капуста</source>
        <translation>қырыққабат</translation>
    </message>
    <message>
        <source>капуста цветная</source>
        <translation>гүлді қырыққабат</translation>
    </message>
    <message>
        <source>салат</source>
        <translation>салат</translation>
    </message>
    <message>
        <source>щавель</source>
        <translation>қымыздық</translation>
    </message>
    <message>
        <source>укроп</source>
        <translation>аскөк</translation>
    </message>
    <message>
        <source>путрушка</source>
        <translation>ақжелкен</translation>
    </message>
    <message>
        <source>перцы</source>
        <translation>бұрыш</translation>
    </message>
    <message>
        <source>огурцы</source>
        <translation>қияр</translation>
    </message>
    <message>
        <source>баклажаны</source>
        <translation>баялды</translation>
    </message>
    <message>
        <source>помидоры</source>
        <translation>қызанақ</translation>
    </message>
    <message>
        <source>тыква</source>
        <translation>асқабақ</translation>
    </message>
    <message>
        <source>кабачки</source>
        <translation>кәді</translation>
    </message>
    <message>
        <source>патиссоны</source>
        <translation>патиссон</translation>
    </message>
    <message>
        <source>морковь</source>
        <translation>сәбіз</translation>
    </message>
    <message>
        <source>чеснок</source>
        <translation>сарымсақ</translation>
    </message>
    <message>
        <source>лук</source>
        <translation>пияз</translation>
    </message>
    <message>
        <source>сельдерей</source>
        <translation>балдыркөк</translation>
    </message>
    <message>
        <source>редис</source>
        <translation>шалғамша (редис)</translation>
    </message>
    <message>
        <source>редька</source>
        <translation>шомыр</translation>
    </message>
    <message>
        <source>свекла столовая</source>
        <translation>асхана қызылшасы</translation>
    </message>
    <message>
        <source>репа</source>
        <translation>шалқан</translation>
    </message>
    <message>
        <source>хрен</source>
        <translation>ақтамыр</translation>
    </message>
    <message>
        <source>петрушка корневая</source>
        <translation>тамырлы ақжелкен</translation>
    </message>
    <message>
        <source>Картофель</source>
        <translation>Картоп</translation>
    </message>
    <message>
        <source>Дыни</source>
        <translation>Қауын</translation>
    </message>
    <message>
        <source>Цветы, всего</source>
        <translation>Гүлдер, барлығы</translation>
    </message>
    <message>
        <source>розы</source>
        <translation>раушан гүлдері</translation>
    </message>
    <message>
        <source>гвоздики</source>
        <translation>қалампыр гүлдері</translation>
    </message>
    <message>
        <source>хризантемы</source>
        <translation>хризантемалар</translation>
    </message>
    <message>
        <source>цветы прочие</source>
        <translation>өзге гүлдер</translation>
    </message>
    <message>
        <source>Многолетние, всего</source>
        <translation>Көпжылдық дақылдар, барлығы</translation>
    </message>
    <message>
        <source>виноград</source>
        <translation>жүзім</translation>
    </message>
    <message>
        <source>Плоды сем. и косточковых</source>
        <translation>Дәнекті және сүйекті жемістер</translation>
    </message>
    <message>
        <source>яблоки</source>
        <translation>алма</translation>
    </message>
    <message>
        <source>груши</source>
        <translation>алмұрт</translation>
    </message>
    <message>
        <source>айва</source>
        <translation>айва</translation>
    </message>
    <message>
        <source>абрикос</source>
        <translation>өрік</translation>
    </message>
    <message>
        <source>вишня</source>
        <translation>шие</translation>
    </message>
    <message>
        <source>персик</source>
        <translation>шабдалы</translation>
    </message>
    <message>
        <source>нектарин</source>
        <translation>нектарин</translation>
    </message>
    <message>
        <source>слива</source>
        <translation>қара өрік</translation>
    </message>
    <message>
        <source>терн</source>
        <translation>тікенді қара өрік (терн)</translation>
    </message>
    <message>
        <source>ягоды и плоды прочие</source>
        <translation>өзге жидектер мен жемістер</translation>
    </message>
    <message>
        <source>Площадь водного зеркала, кв.м.</source>
        <translation>Су айдынының алаңы, ш. м.</translation>
    </message>
    <message>
        <source>Выловлено рыбы, кг.</source>
        <translation>Ауланған балық, кг.</translation>
    </message>
    <message>
        <source>Рис, необрушенный</source>
        <translation>Күріш, аршылмаған (шалы)</translation>
    </message>
    <message>
        <source>Скот крупный рогатый молочного стада, живой</source>
        <translation>Сүтті табынның ірі қара малы, тірідей</translation>
    </message>
    <message>
        <source>коровы молочного стада</source>
        <translation>сүтті табынның сиырлары</translation>
    </message>
    <message>
        <source>быки-производители молочного стада</source>
        <translation>сүтті табынның тұқымдық бұқалары</translation>
    </message>
    <message>
        <source>Скот крупный рогатый прочий и буйволы, живые</source>
        <translation>Өзге ірі қара мал және буйволдар, тірідей</translation>
    </message>
    <message>
        <source>коровы мясного стада</source>
        <translation>етті табынның сиырлары</translation>
    </message>
    <message>
        <source>быки-производители мясного стада</source>
        <translation>етті табынның тұқымдық бұқалары</translation>
    </message>
    <message>
        <source>волы</source>
        <translation>өгіздер</translation>
    </message>
    <message>
        <source>Овцы живые, голов</source>
        <translation>Қойлар тірідей, бас</translation>
    </message>
    <message>
        <source>бараны - производители</source>
        <translation>тұқымдық қошқарлар</translation>
    </message>
    <message>
        <source>овцематки</source>
        <translation>саулықтар</translation>
    </message>
    <message>
        <source>Козы живые, голов</source>
        <translation>Ешкілер тірідей, бас</translation>
    </message>
    <message>
        <source>козлы-производители</source>
        <translation>тұқымдық текелер</translation>
    </message>
    <message>
        <source>козоматки</source>
        <translation>аналық ешкілер</translation>
    </message>
    <message>
        <source>Лошади животные семейства лошадиных  прочие, живые</source>
        <translation>Жылқылар және жылқы тұқымдас өзге жануарлар, тірідей</translation>
    </message>
    <message>
        <source>жеребцы-производители</source>
        <translation>тұқымдық айғырлар</translation>
    </message>
    <message>
        <source>кобылы</source>
        <translation>биелер</translation>
    </message>
    <message>
        <source>мерины</source>
        <translation>піштірілген аттар</translation>
    </message>
    <message>
        <source>Верблюды и верблюдовые живые</source>
        <translation>Түйелер және түйе тұқымдастар, тірідей</translation>
    </message>
    <message>
        <source>верблюдоматки</source>
        <translation>інгендер</translation>
    </message>
    <message>
        <source>верблюды - производители</source>
        <translation>тұқымдық буралар</translation>
    </message>
    <message>
        <source>Свиньи, живые</source>
        <translation>Шошқалар, тірідей</translation>
    </message>
    <message>
        <source>хряки производители</source>
        <translation>тұқымдық қабандар</translation>
    </message>
    <message>
        <source>свиноматки</source>
        <translation>мегежіндер</translation>
    </message>
    <message>
        <source>Домашняя птица живая, голов</source>
        <translation>Үй құстары тірідей, бас</translation>
    </message>
    <message>
        <source>куры, живые</source>
        <translation>тауықтар, тірідей</translation>
    </message>
    <message>
        <source>куры-несушки родительского стада</source>
        <translation>аталық-аналық табынның жұмыртқалағыш тауықтары</translation>
    </message>
    <message>
        <source>гуси</source>
        <translation>қаздар</translation>
    </message>
    <message>
        <source>утки</source>
        <translation>үйректер</translation>
    </message>
    <message>
        <source>цесарки</source>
        <translation>цесаркалар</translation>
    </message>
    <message>
        <source>индейки</source>
        <translation>күркетауықтар</translation>
    </message>
    <message>
        <source>Животные прочие выращиваемые на ферме живые</source>
        <translation>Фермада өсірілетін өзге жануарлар, тірідей</translation>
    </message>
    <message>
        <source>фазаны</source>
        <translation>қырғауылдар</translation>
    </message>
    <message>
        <source>олени, разведенные в хозяйсвах</source>
        <translation>шаруашылықтарда өсірілетін бұғылар</translation>
    </message>
    <message>
        <source>кролики домашние, живые</source>
        <translation>үй қояндары, тірідей</translation>
    </message>
    <message>
        <source>кроликоматки</source>
        <translation>аналық қояндар</translation>
    </message>
    <message>
        <source>перепелки</source>
        <translation>бөденелер</translation>
    </message>
    <message>
        <source>страусы</source>
        <translation>түйеқұстар</translation>
    </message>
    <message>
        <source>пчелосемьи</source>
        <translation>ара ұялары</translation>
    </message>
    <message>
        <source>Звери пушные клеточного  разведения</source>
        <translation>Торда өсірілетін терісі бағалы аңдар</translation>
    </message>
    <message>
        <source>лисица клеточного разведения</source>
        <translation>торда өсірілетін түлкі</translation>
    </message>
    <message>
        <source>песец клеточного разведения</source>
        <translation>торда өсірілетін ақ түлкі (песец)</translation>
    </message>
    <message>
        <source>норка клеточного разведения</source>
        <translation>торда өсірілетін күзен (норка)</translation>
    </message>
    <message>
        <source>Улов рыбы и других водных животных, кг</source>
        <translation>Балық және басқа су жануарларын аулау, кг</translation>
    </message>
    <message>
        <source>Условное поголовье скота и птицы</source>
        <translation>Мал мен құстың шартты басы</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Саны</translation>
    </message>
    <message>
        <source>Вид постройки</source>
        <translation>Құрылыс түрі</translation>
    </message>
    <message>
        <source>Вместимость</source>
        <translation>Сыйымдылығы</translation>
    </message>
    <message>
        <source>Число скотомест</source>
        <translation>Мал орындарының саны</translation>
    </message>
    <message>
        <source>ФИО главы хозяйства</source>
        <translation>Шаруашылық басшысының ТАӘ</translation>
    </message>
    <message>
        <source>КАТО</source>
        <translation>КАТО</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Мекенжай</translation>
    </message>
    <message>
        <source>Овощей количество</source>
        <translation>Көкөніс, саны</translation>
    </message>
    <message>
        <source>площадь, кв.м.</source>
        <translation>алаңы, ш. м.</translation>
    </message>
    <message>
        <source>Цветов количество</source>
        <translation>Гүл, саны</translation>
    </message>
    <message>
        <source>Грибов</source>
        <translation>Саңырауқұлақ</translation>
    </message>
    <message>
        <source>Вид резервуара</source>
        <translation>Резервуар түрі</translation>
    </message>
    <message>
        <source>Объем, куб.м.</source>
        <translation>Көлемі, текше м.</translation>
    </message>
    <message>
        <source>Вид помещения</source>
        <translation>Үй-жай түрі</translation>
    </message>
    <message>
        <source>Площадь, кв.м.</source>
        <translation>Алаңы, ш. м.</translation>
    </message>
    <message>
        <source>Стоим. зем.участка</source>
        <translation>Жер учаскесінің құны</translation>
    </message>
    <message>
        <source>Стоим. оборудования и с/х машин</source>
        <translation>Жабдықтар мен а/ш машиналарының құны</translation>
    </message>
    <message>
        <source>Стоимость зданий и соор.</source>
        <translation>Ғимараттар мен құрылыстардың құны</translation>
    </message>
    <message>
        <source>Всего занято</source>
        <translation>Барлығы қамтылған</translation>
    </message>
    <message>
        <source>/женщин</source>
        <translation>/әйелдер</translation>
    </message>
    <message>
        <source>Число наемных раб.</source>
        <translation>Жалдамалы қызм. саны</translation>
    </message>
    <message>
        <source>Занято в перераб. и др.видах</source>
        <translation>Қайта өңдеуде және б. түрлерде қамтылған</translation>
    </message>
    <message>
        <source>Наим.закупочных объед.</source>
        <translation>Сатып алу бірл. атауы</translation>
    </message>
    <message>
        <source>Зерно</source>
        <translation>Астық</translation>
    </message>
    <message>
        <source>Маслиничные</source>
        <translation>Майлы дақылдар</translation>
    </message>
    <message>
        <source>Овощи</source>
        <translation>Көкөністер</translation>
    </message>
    <message>
        <source>Плоды</source>
        <translation>Жемістер</translation>
    </message>
    <message>
        <source>Молоко</source>
        <translation>Сүт</translation>
    </message>
    <message>
        <source>Мясо</source>
        <translation>Ет</translation>
    </message>
    <message>
        <source>Шкуры</source>
        <translation>Терілер</translation>
    </message>
    <message>
        <source>Шерсть</source>
        <translation>Жүн</translation>
    </message>
    <message>
        <source>Прочее</source>
        <translation>Өзгелері</translation>
    </message>
    <message>
        <source>Поле1</source>
        <translation>Өріс1</translation>
    </message>
    <message>
        <source>Поле2</source>
        <translation>Өріс2</translation>
    </message>
    <message>
        <source>Торг.площадь, кв.м.</source>
        <translation>Сауда алаңы, ш. м.</translation>
    </message>
</context>
<context>
    <name>TfrmChangeKato</name>
    <message>
        <source>Корректировка КАТО</source>
        <translation>КАТО түзету</translation>
    </message>
    <message>
        <source>КАТО</source>
        <translation>КАТО</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сақтау</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Жабу</translation>
    </message>
</context>
<context>
    <name>TfrmKatoUpdater</name>
    <message>
        <source>Журнал необновленных данных</source>
        <translation>Жаңартылмаған деректер журналы</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Жаңарту</translation>
    </message>
    <message>
        <source>Домашние хозяйства</source>
        <translation>Үй шаруашылықтары</translation>
    </message>
    <message>
        <source>Крестьянские или фермерские хозяйства</source>
        <translation>Шаруа немесе фермер қожалықтары</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Жабу</translation>
    </message>
    <message>
        <source>Данные успешно обновлены!</source>
        <translation>Деректер сәтті жаңартылды!</translation>
    </message>
    <message>
        <source>Запись %1 из %2</source>
        <translation>Жазба: %1 (барлығы %2)</translation>
    </message>
</context>
<context>
    <name>TfrmLogs</name>
    <message>
        <source>Журнал логирования</source>
        <translation>Оқиғалар журналы</translation>
    </message>
</context>
<context>
    <name>TfrmResetPassword</name>
    <message>
        <source>Смена пароля</source>
        <translation>Құпиясөзді ауыстыру</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Өзгерту</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>Старый пароль</source>
        <translation>Ескі құпиясөз</translation>
    </message>
    <message>
        <source>Новый пароль</source>
        <translation>Жаңа құпиясөз</translation>
    </message>
    <message>
        <source>Подтверждение пароля</source>
        <translation>Құпиясөзді растау</translation>
    </message>
    <message>
        <source>Неверно введен старый пароль или пароли не совподают!</source>
        <translation>Ескі құпиясөз қате енгізілді немесе құпиясөздер сәйкес келмейді!</translation>
    </message>
    <message>
        <source>Пароль успешно изменен!</source>
        <translation>Құпиясөз сәтті өзгертілді!</translation>
    </message>
</context>
<context>
    <name>VersionBox</name>
    <message>
        <source>Версия: %1 от %2</source>
        <translation>Нұсқа: %1, %2 жағдай бойынша</translation>
    </message>
</context>
<context>
    <name>WinZipAesEncryptor</name>
    <message>
        <source>Не удалось зашифровать архив: ошибка библиотеки шифрования (%1) %2</source>
        <translation>Мұрағатты шифрлау мүмкін болмады: шифрлау кітапханасының қатесі (%1) %2</translation>
    </message>
</context>
<context>
    <name>ZipAesWriter</name>
    <message>
        <source>Недопустимое имя файла в архиве %1</source>
        <translation>%1 мұрағатындағы файл атауы жарамсыз</translation>
    </message>
    <message>
        <source>Не удалось создать архив %1: %2</source>
        <translation>%1 мұрағатын құру мүмкін болмады: %2</translation>
    </message>
    <message>
        <source>Не удалось сжать данные архива %1</source>
        <translation>%1 мұрағатының деректерін сығу мүмкін болмады</translation>
    </message>
    <message>
        <source>Не удалось сохранить архив %1: %2</source>
        <translation>%1 мұрағатын сақтау мүмкін болмады: %2</translation>
    </message>
    <message>
        <source>Не удалось записать архив %1: %2</source>
        <translation>%1 мұрағатын жазу мүмкін болмады: %2</translation>
    </message>
</context>
</TS>
