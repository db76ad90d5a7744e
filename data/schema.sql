-- The database schema of the calculator, in the SQLite dialect.
--
-- This file is a format shared with every copy of the program, with the version installer and
-- with the upgrade scripts: table and column names are binding, and a script may add columns
-- and rows but never renames one.
--
-- Conventions:
--   * Kod INTEGER PRIMARY KEY AUTOINCREMENT is an auto-number: an erased key is never reused.
--     Tables that come with the database carry a plain Kod set by their maker; tariff tables
--     whose Kod repeats per branch are keyed by the branch column and Kod.
--   * yes/no columns are INTEGER 0/1, never NULL: a NULL written into one becomes 0, as the
--     Jet file format did it; Del marks a row deleted, PrXML a row still to be exported.
--   * Text sizes are the sizes of the Jet file format, enforced here as CHECKs as Jet did.
--   * Dates are ISO 8601 text, the declared type telling the program how to show them: DATE
--     'yyyy-MM-dd', DATETIME 'yyyy-MM-dd HH:mm:ss' (or a bare date), TIME 'HH:mm:ss' for the
--     clock-time columns (SrokSTime, DSTime, TimeReis).
--   * References between tables are plain integer columns holding the other table's Kod; no
--     relation is declared, since marked rows are removed by the program's own deletion.
--   * Amounts and factors are REAL unless a column says text (Organization.Kt).

-- ==============================================================================================
-- Settings and reference tables
-- ==============================================================================================

-- The settings: exactly one row.
CREATE TABLE Nastroyki (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key; the table holds exactly one row
  Filial INTEGER,                                                -- the user's subdivision, Organization.Kod (settings label " Наименование подразделения ВЛТ")
  T INTEGER,                                                     -- kind of representative: 0 "АВТОСАЛОН", 1 "АГЕНТ/БРОКЕР", 2 "ТУРАГЕНТСТВО (активен только расчет полиса ВЗР)"
  Upr INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Upr IN (0, 1)), -- not read or written by the program
  Predstav TEXT CHECK (length(Predstav) <= 255),                 -- " Представитель Страховщика": the representative's name on policies and applications; required
  Autosalon TEXT CHECK (length(Autosalon) <= 255),               -- " Автосалон": the car dealer's name (kept for type 0; no document or export reads it)
  KodAgenta TEXT CHECK (length(KodAgenta) <= 12),                -- " ИНН агента для выгрузки в XML файл (СПб и Екатеринбург)": agent's taxpayer number, the agent's identifier in the XML files; up to 12 digits are entered
  Fz INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Fz IN (0, 1)), -- show the greeting window at the first activation of a run
  A INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (A IN (0, 1)), -- manual entry of the DAGO premium allowed (settings check box unlocked by the access code)
  M_M_Raschet INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (M_M_Raschet IN (0, 1)), -- "отправлять каждый оформленный договор на сервер ВЛТ (СПб и Екатеринбург)"
  Phone TEXT CHECK (length(Phone) <= 255),                       -- " Телефон представителя" (on the KASKO commercial offer)
  Dop_Uslugi INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Dop_Uslugi IN (0, 1)), -- "Эвакуатор, хранение ТС входят в услугу по КАСКО"
  DAGO INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (DAGO IN (0, 1)), -- "Линейка страх. сумм ДАГО начинается с 600 000 руб."
  Otstup INTEGER,                                                -- top offset of the receipt form, millimetres
  Version INTEGER,                                               -- database version number (6 digits, e.g. 208384 for 2.08.384); advanced by the upgrade scripts
  Rnw INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Rnw IN (0, 1)), -- "Проверять обновления программы через Интернет" (version check at start)
  PrProxy INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrProxy IN (0, 1)), -- "Использовать прокси-сервер"
  ProxyName TEXT CHECK (length(ProxyName) <= 50),                -- fixed length in the Jet file; stored unpadded; proxy server address
  ProxyPort INTEGER,                                             -- proxy server port
  Agent TEXT CHECK (length(Agent) <= 255),                       -- fixed length in the Jet file; stored unpadded; " ФИО агента" for the agent's act
  DogAg TEXT CHECK (length(DogAg) <= 100),                       -- fixed length in the Jet file; stored unpadded; " № договора": number of the agent's contract
  DateDogAg DATE,                                                -- " Дата договора": date of the agent's contract
  FIOAg TEXT CHECK (length(FIOAg) <= 100),                       -- fixed length in the Jet file; stored unpadded; " ФИО Агента в родительном падеже"
  EcTon INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (EcTon IN (0, 1)), -- "режим экономии тонера при печати страховой документации"
  Red INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Red IN (0, 1)), -- "открывать многостраничные печатные формы в отдельных окнах (для принтеров Canon)"
  BSO INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (BSO IN (0, 1)), -- "использовать справочник БСО для автоматической нумерации договоров ВЗР"
  PR1 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PR1 IN (0, 1)), -- office mode: the receipt date is editable; no control edits it
  PR2 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PR2 IN (0, 1)), -- "выводить подписантов (кроме Санкт-Петербурга, Москвы и Нижнего Новгорода)"
  DNDOG DATE,                                                    -- start of the period shown by the contracts journal
  DODOG DATE,                                                    -- end of the period shown by the contracts journal
  ProxyAut INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (ProxyAut IN (0, 1)), -- "Использовать авторизацию на прокси-сервере"
  ProxyUser TEXT CHECK (length(ProxyUser) <= 255),               -- proxy user name
  ProxyPass TEXT CHECK (length(ProxyPass) <= 255),               -- proxy password; kept for other programs of the file format; this program never writes a password here
  LBD INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (LBD IN (0, 1)), -- the schema upgrade is not run from this workstation; no control edits it
  PathXML TEXT CHECK (length(PathXML) <= 255),                   -- " Каталог с XML": folder of the export files
  IdAgent INTEGER,                                               -- the representative chosen from Agents (Agents.Kod)
  DateRnw DATETIME,                                              -- instant of the last new version installed; the 30-day rule and the version rule of the KASKO policy
  PR3 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PR3 IN (0, 1)), -- "проверять текущее время ПК при сохранении договоров КАСКО (Санкт-Петербург)"
  Mail TEXT CHECK (length(Mail) <= 100),                         -- the representative's full name (settings label " ФИО представителя"); printed by the travel and receipt forms
  PR4 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PR4 IN (0, 1)), -- "Партнер по ВЗР с объемом продаж более 100 000 руб/мес"
  PR5 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PR5 IN (0, 1)), -- "использовать квитанции серии Б в договоре ВЗР (приказ от 25.06.2019 № С-206)"
  Dover TEXT CHECK (length(Dover) <= 100),                       -- "Доверенность представителя"
  PR6 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PR6 IN (0, 1)) -- "использовать бланки полисов серии TOUR в договоре ВЗР"
);

-- The insurer's subdivisions; Nastroyki.Filial points at one of them.
CREATE TABLE Organization (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key; Nastroyki.Filial points here
  NameO TEXT CHECK (length(NameO) <= 255),                       -- name of the subdivision
  AdressO TEXT CHECK (length(AdressO) <= 255),                   -- address
  TelO TEXT CHECK (length(TelO) <= 255),                         -- telephone
  Prefix TEXT CHECK (length(Prefix) <= 255),                     -- series prefix of the subdivision's policies and receipts
  AdrVZR TEXT CHECK (length(AdrVZR) <= 100),                     -- address in English (travel policies)
  Kt TEXT CHECK (length(Kt) <= 4),                               -- territorial coefficient, as text
  Gorod TEXT CHECK (length(Gorod) <= 100),                       -- fixed length in the Jet file; stored unpadded; city
  INN TEXT CHECK (length(INN) <= 10),                            -- fixed length in the Jet file; stored unpadded; taxpayer number (contract print)
  KPP TEXT CHECK (length(KPP) <= 10),                            -- fixed length in the Jet file; stored unpadded; tax registration reason code (contract print)
  OGRN TEXT CHECK (length(OGRN) <= 15),                          -- fixed length in the Jet file; stored unpadded; state registration number (contract print)
  Director TEXT CHECK (length(Director) <= 50),                  -- representative's name, nominative
  DirectorR TEXT CHECK (length(DirectorR) <= 50),                -- representative's name, genitive
  Dover TEXT CHECK (length(Dover) <= 50),                        -- fixed length in the Jet file; stored unpadded; number of the representative's power of attorney
  Kdek REAL,                                                     -- subdivision value of a coefficient of the KASKO computation
  Kdst REAL,                                                     -- subdivision value of a coefficient of the KASKO computation
  Kss REAL,                                                      -- subdivision value of a coefficient of the KASKO computation
  Knov REAL,                                                     -- subdivision value of a coefficient of the KASKO computation
  Kb REAL,                                                       -- subdivision value of a coefficient of the KASKO computation
  Kfv REAL,                                                      -- subdivision value of a coefficient of the KASKO computation
  Kz REAL,                                                       -- subdivision value of a coefficient of the KASKO computation
  Kr REAL,                                                       -- subdivision value of a coefficient of the KASKO computation
  Kp REAL,                                                       -- subdivision value of a coefficient of the KASKO computation
  Krf REAL,                                                      -- subdivision value of a coefficient of the KASKO computation
  Ki REAL,                                                       -- subdivision value of a coefficient of the KASKO computation
  MFil TEXT CHECK (length(MFil) <= 3),                           -- branch code: "Spb", "Msk", "Ekb", "NN", "Ufa", "Sam"; filters the tariff tables
  mspo REAL,                                                     -- subdivision value of a coefficient of the KASKO computation
  mspi REAL,                                                     -- subdivision value of a coefficient of the KASKO computation
  Kff REAL                                                       -- subdivision value of a coefficient of the KASKO computation
);

-- Kinds of contract, rows 1 to 8: 1 KASKO, 2 cargo, 3 DAGO, 4 VZR, 5 NS, 6 AVIA, 7 RJD, 8 premium receipt.
CREATE TABLE VidDS (
  NameDS TEXT CHECK (length(NameDS) <= 255),                     -- short name of the contract kind
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- contract kind: 1 KASKO, 2 cargo, 3 DAGO, 4 VZR, 5 NS, 6 AVIA, 7 RJD, 8 premium receipt
  Prefix TEXT CHECK (length(Prefix) <= 8),                       -- series prefix of the kind ("Префикс")
  FullName TEXT CHECK (length(FullName) <= 100),                 -- full name of the kind
  Ots INTEGER,                                                   -- top offset of the kind's policy form, millimetres ("Отступ, мм")
  DV DATE,                                                       -- end of the last exported period of the kind
  KmAg INTEGER                                                   -- agent's commission, per cent ("Ком. возн., %"), for the bordereau
);

-- The insurer's representatives offered by the settings window.
CREATE TABLE Agents (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Agent TEXT CHECK (length(Agent) <= 100),                       -- fixed length in the Jet file; stored unpadded; representative's name
  Tarif REAL,                                                    -- the agent's tariff figure; nothing in the calculator reads it
  INN TEXT CHECK (length(INN) <= 12),                            -- taxpayer number, copied to Nastroyki.KodAgenta when chosen
  Fil INTEGER,                                                   -- subdivision (Organization.Kod) the agent belongs to
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)) -- active; only active agents of the user's subdivision are offered
);

-- Counterparty types: 1 legal entity, 2 natural person.
CREATE TABLE TipKontragenta (
  NameTip TEXT CHECK (length(NameTip) <= 255),                   -- name of the counterparty type
  Kod INTEGER PRIMARY KEY AUTOINCREMENT                          -- key: 1 legal entity, 2 natural person
);

-- Sexes.
CREATE TABLE Pol (
  Name TEXT CHECK (length(Name) <= 50),                          -- sex, as a word
  NPol TEXT CHECK (length(NPol) <= 1),                           -- sex, one letter
  Kod INTEGER PRIMARY KEY AUTOINCREMENT                          -- key
);

-- Kinds of identity document; other programs may add columns, this one reads these two.
CREATE TABLE VidPodtvDocs (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  NameVid TEXT                                                   -- name of the identity document kind
);

-- OSAGO bonus-malus classes (Kontragent.Kbm).
CREATE TABLE OSAGOKbm (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Klass TEXT CHECK (length(Klass) <= 255),                       -- OSAGO bonus-malus class
  Kbm REAL                                                       -- its factor
);

-- Currencies of travel insurance; key 1 is the rouble.
CREATE TABLE Val (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Name TEXT CHECK (length(Name) <= 50)                           -- currency name
);

-- Categories of the travel policyholder; Kod is set by the maker.
CREATE TABLE Kategory (
  Kod INTEGER PRIMARY KEY,                                       -- key
  Name TEXT CHECK (length(Name) <= 50),                          -- category of the VZR policyholder
  K REAL,                                                        -- its factor (K6 of the VZR computation)
  Komment TEXT CHECK (length(Komment) <= 150),                   -- remark
  Pred INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Pred IN (0, 1)) -- not read by name by the program
);

-- Creditor banks; key 0 is the real row "no bank".
CREATE TABLE Banks (
  Kod INTEGER PRIMARY KEY,                                       -- key (plain integer)
  BName TEXT CHECK (length(BName) <= 255),                       -- creditor bank's name
  INN TEXT CHECK (length(INN) <= 12),                            -- its taxpayer number
  Vig TEXT CHECK (length(Vig) <= 255),                           -- wording of the beneficiary in the KASKO documents
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)), -- active mark of the bank; no list of the program is filtered by it
  OsUs1 TEXT CHECK (length(OsUs1) <= 255),                       -- one-line special condition
  OsUsl TEXT                                                     -- special conditions text added to the KASKO conditions
);

-- Black list of persons (read only).
CREATE TABLE Scammers (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  FIO TEXT CHECK (length(FIO) <= 255),                           -- name of a person on the black list
  DateR DATE,                                                    -- birth date
  INN TEXT CHECK (length(INN) <= 12),                            -- taxpayer number
  Opis TEXT                                                      -- description
);

-- Black list of vehicles (read only).
CREATE TABLE ScamTS (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  VIN TEXT CHECK (length(VIN) <= 17),                            -- VIN of a vehicle on the black list
  TS TEXT CHECK (length(TS) <= 255),                             -- vehicle make and model
  RegZnak TEXT CHECK (length(RegZnak) <= 10),                    -- registration plate
  Opis TEXT,                                                     -- description
  VidTS INTEGER                                                  -- vehicle kind
);

-- ==============================================================================================
-- Persons, vehicles and blanks
-- ==============================================================================================

-- Counterparties: policyholders, beneficiaries, drivers and insured persons alike.
CREATE TABLE Kontragent (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  FIO TEXT CHECK (length(FIO) <= 255),                           -- name (person's full name or organisation's name)
  INN TEXT CHECK (length(INN) <= 21),                            -- taxpayer number
  VidDoc INTEGER,                                                -- identity document kind, VidPodtvDocs.Kod
  DataR DATE,                                                    -- birth date
  TipKontragenta INTEGER,                                        -- counterparty type, TipKontragenta.Kod (1 legal entity, 2 natural person)
  Pol INTEGER,                                                   -- sex, Pol.Kod
  SeriyaP TEXT CHECK (length(SeriyaP) <= 255),                   -- document series
  NomerP TEXT CHECK (length(NomerP) <= 255),                     -- document number
  VidanP TEXT CHECK (length(VidanP) <= 255),                     -- issued by
  DataVP DATE,                                                   -- issue date
  VodUdostov TEXT CHECK (length(VodUdostov) <= 255),             -- driving licence number
  DataStaz DATE,                                                 -- date from which driving experience counts
  Kbm INTEGER,                                                   -- OSAGO class, OSAGOKbm.Kod
  IndexR TEXT CHECK (length(IndexR) <= 255),                     -- registration address: postcode
  GosVoR TEXT CHECK (length(GosVoR) <= 255),                     -- registration address: region
  RayonR TEXT CHECK (length(RayonR) <= 255),                     -- registration address: district
  NasPunktR TEXT CHECK (length(NasPunktR) <= 255),               -- registration address: town
  StreetR TEXT CHECK (length(StreetR) <= 255),                   -- registration address: street
  StreetF TEXT CHECK (length(StreetF) <= 255),                   -- actual address: street
  DomR TEXT CHECK (length(DomR) <= 255),                         -- registration address: house
  KorpusR TEXT CHECK (length(KorpusR) <= 255),                   -- registration address: building
  KvartiraR TEXT CHECK (length(KvartiraR) <= 255),               -- registration address: flat
  TelD TEXT CHECK (length(TelD) <= 255),                         -- home telephone
  TelMob TEXT CHECK (length(TelMob) <= 255),                     -- mobile telephone
  Email TEXT CHECK (length(Email) <= 255),                       -- e-mail
  IndexF TEXT CHECK (length(IndexF) <= 255),                     -- actual address: postcode
  NasPunktF TEXT CHECK (length(NasPunktF) <= 255),               -- actual address: town
  DomF TEXT CHECK (length(DomF) <= 255),                         -- actual address: house
  KorpusF TEXT CHECK (length(KorpusF) <= 255),                   -- actual address: building
  KvartiraF TEXT CHECK (length(KvartiraF) <= 255),               -- actual address: flat
  CheckAdr INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (CheckAdr IN (0, 1)), -- actual address equals the registration address
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark
  ULFIO TEXT CHECK (length(ULFIO) <= 255),                       -- legal entity: name of the signatory
  ULDocum TEXT CHECK (length(ULDocum) <= 255),                   -- legal entity: document of the signatory's authority
  Kategory INTEGER,                                              -- VZR policyholder category, Kategory.Kod
  SerVU TEXT CHECK (length(SerVU) <= 4),                         -- driving licence series
  DataVU DATE,                                                   -- driving licence issue date
  FIOKvit TEXT CHECK (length(FIOKvit) <= 255),                   -- name as printed on receipts
  -- The sorting key of FIO for the lists (Dataset::setSort: a generated <Field>Order column): lower
  -- case by lower() for ASCII and replace() for the Russian letters, as ulower folds them. Built-in
  -- functions only, so that the sqlite3 shell and Python keep its index; in two steps, since one
  -- expression of 34 nested calls overflows SQLite's parser.
  FIOFold TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(lower(FIO), 'А', 'а'), 'Б', 'б'), 'В', 'в'), 'Г', 'г'), 'Д', 'д'), 'Е', 'е'), 'Ж', 'ж'), 'З', 'з'), 'И', 'и'), 'Й', 'й'), 'К', 'к'), 'Л', 'л'), 'М', 'м'), 'Н', 'н'), 'О', 'о'), 'П', 'п'), 'Р', 'р')) VIRTUAL,
  FIOOrder TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(FIOFold, 'С', 'с'), 'Т', 'т'), 'У', 'у'), 'Ф', 'ф'), 'Х', 'х'), 'Ц', 'ц'), 'Ч', 'ч'), 'Ш', 'ш'), 'Щ', 'щ'), 'Ъ', 'ъ'), 'Ы', 'ы'), 'Ь', 'ь'), 'Э', 'э'), 'Ю', 'ю'), 'Я', 'я'), 'Ё', 'ё')) VIRTUAL
);

-- Insured vehicles.
CREATE TABLE ZTS (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  VIN TEXT CHECK (length(VIN) <= 17),                            -- vehicle identification number
  TS TEXT CHECK (length(TS) <= 255),                             -- make and model as text
  GodV INTEGER,                                                  -- year of manufacture
  RegZnak TEXT CHECK (length(RegZnak) <= 255),                   -- registration plate
  NomerDvig TEXT CHECK (length(NomerDvig) <= 255),               -- engine number
  PTS_S TEXT CHECK (length(PTS_S) <= 50),                        -- vehicle passport series
  PTS_N TEXT CHECK (length(PTS_N) <= 255),                       -- vehicle passport number
  PTS_V DATE,                                                    -- vehicle passport issue date
  Svid_S TEXT CHECK (length(Svid_S) <= 255),                     -- registration certificate series
  Svid_N TEXT CHECK (length(Svid_N) <= 255),                     -- registration certificate number
  Svid_V DATE,                                                   -- registration certificate issue date
  MassaMax REAL,                                                 -- maximum permitted mass
  Kuzov TEXT CHECK (length(Kuzov) <= 255),                       -- body number
  NomerShassi TEXT CHECK (length(NomerShassi) <= 255),           -- chassis number
  MestKolvo INTEGER,                                             -- number of seats
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark
  Taxi INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Taxi IN (0, 1)), -- used as a taxi
  VidPTS INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (VidPTS IN (0, 1)), -- kind of vehicle passport
  -- The sorting keys of VIN and RegZnak for the lists, as FIOOrder is of Kontragent.FIO.
  VINFold TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(lower(VIN), 'А', 'а'), 'Б', 'б'), 'В', 'в'), 'Г', 'г'), 'Д', 'д'), 'Е', 'е'), 'Ж', 'ж'), 'З', 'з'), 'И', 'и'), 'Й', 'й'), 'К', 'к'), 'Л', 'л'), 'М', 'м'), 'Н', 'н'), 'О', 'о'), 'П', 'п'), 'Р', 'р')) VIRTUAL,
  VINOrder TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(VINFold, 'С', 'с'), 'Т', 'т'), 'У', 'у'), 'Ф', 'ф'), 'Х', 'х'), 'Ц', 'ц'), 'Ч', 'ч'), 'Ш', 'ш'), 'Щ', 'щ'), 'Ъ', 'ъ'), 'Ы', 'ы'), 'Ь', 'ь'), 'Э', 'э'), 'Ю', 'ю'), 'Я', 'я'), 'Ё', 'ё')) VIRTUAL,
  RegZnakFold TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(lower(RegZnak), 'А', 'а'), 'Б', 'б'), 'В', 'в'), 'Г', 'г'), 'Д', 'д'), 'Е', 'е'), 'Ж', 'ж'), 'З', 'з'), 'И', 'и'), 'Й', 'й'), 'К', 'к'), 'Л', 'л'), 'М', 'м'), 'Н', 'н'), 'О', 'о'), 'П', 'п'), 'Р', 'р')) VIRTUAL,
  RegZnakOrder TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(RegZnakFold, 'С', 'с'), 'Т', 'т'), 'У', 'у'), 'Ф', 'ф'), 'Х', 'х'), 'Ц', 'ц'), 'Ч', 'ч'), 'Ш', 'ш'), 'Щ', 'щ'), 'Ъ', 'ъ'), 'Ы', 'ы'), 'Ь', 'ь'), 'Э', 'э'), 'Ю', 'ю'), 'Я', 'я'), 'Ё', 'ё')) VIRTUAL
);

-- Persons of a contract (KASKO drivers, VZR and NS insured persons); VidDog is the product code.
CREATE TABLE Lica (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  DogStrah INTEGER,                                              -- contract, Kod of the contract table named by VidDog
  VidDog INTEGER,                                                -- contract kind (VidDS.Kod)
  Kontr INTEGER,                                                 -- person, Kontragent.Kod
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark (set on the old rows when a contract's persons are written again)
  KA2 REAL,                                                      -- VZR: the person's age factor (column "K2" of the travellers grid)
  SP REAL,                                                       -- the person's amount from the persons grid: for a KASKO driver the deductible (column "Франшиза"), for a traveller the programme A premium (column "СП А")
  KA6 REAL                                                       -- VZR: the person's category factor (column "K6" of the travellers grid)
);

-- Ranges of strict-accountability blanks received.
CREATE TABLE BSO (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  VidDog INTEGER,                                                -- contract kind of the blanks
  Seriya TEXT CHECK (length(Seriya) <= 10),                      -- series
  FirstNum TEXT CHECK (length(FirstNum) <= 10),                  -- first number of the range
  LastNum TEXT CHECK (length(LastNum) <= 10),                    -- last number of the range
  CountNum INTEGER,                                              -- number of blanks
  Date DATE,                                                     -- date received
  Komment TEXT CHECK (length(Komment) <= 255),                   -- remark
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)) -- soft-delete mark
);

-- One row per blank of a range.
CREATE TABLE BSOList (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Doc INTEGER,                                                   -- range, BSO.Kod
  VidDog INTEGER,                                                -- contract kind
  Seriya TEXT CHECK (length(Seriya) <= 10),                      -- series
  Num TEXT CHECK (length(Num) <= 10),                            -- blank number
  Isp INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Isp IN (0, 1)), -- used by a saved contract
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)) -- soft-delete mark
);

-- ==============================================================================================
-- Contracts and premium receipts
-- ==============================================================================================

-- Motor hull contracts.
CREATE TABLE DogovorKASKO (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Vid INTEGER,                                                   -- product code (VidDS.Kod)
  Seriya TEXT CHECK (length(Seriya) <= 10),                      -- policy series
  Num TEXT CHECK (length(Num) <= 10),                            -- policy number
  Date DATE,                                                     -- issue date
  Kontragent INTEGER,                                            -- policyholder, Kontragent.Kod
  Vigodopriobretatel INTEGER,                                    -- beneficiary, Kontragent.Kod
  Object INTEGER,                                                -- insured vehicle, ZTS.Kod
  SrokSTime TIME,                                                -- start time
  SrokSDate DATE,                                                -- start date
  SrokPo DATE,                                                   -- end date
  Risk INTEGER,                                                  -- index chosen in the risk list ("Выберите вид риска")
  VarStrah INTEGER,                                              -- insurance variant, VarStrah.Kod
  SrokStrah INTEGER,                                             -- term of insurance, SrokStrah.Kod
  VidSS INTEGER,                                                 -- "Страховая сумма": 0 "- неагрегатная", 1 "- агрегатная"
  Iznos INTEGER,                                                 -- index chosen in "Износ ТС"
  FormaVozm INTEGER,                                             -- index chosen in "Выбор формы возмещения"
  KolvoVodit INTEGER,                                            -- index chosen in the drivers list ("Выберите количество водителей, допущенных к управлению")
  Staz INTEGER,                                                  -- experience band, Staz.Kod
  UslovieStaz INTEGER,                                           -- index chosen in the experience condition list
  OFranshiza REAL,                                               -- mandatory deductible as shown on the tab
  CelIspolz INTEGER,                                             -- purpose of use, CelIsp.Kod
  Bezubyt INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Bezubyt IN (0, 1)), -- "Ремонт НЕ на СТО дилера (для гарантийных а/м)"
  STODilera INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (STODilera IN (0, 1)), -- "Ремонт на СТО дилера (для негарантийных а/м)"
  ZonaPokr INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (ZonaPokr IN (0, 1)), -- "Расширение зоны покрытия за пределы РФ"
  PrNeobFran INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrNeobFran IN (0, 1)), -- "Установить необязательную безусловную франшизу"
  NFranshiza REAL,                                               -- optional deductible as shown, when chosen
  StrahSum REAL,                                                 -- sum insured
  BazTarif REAL,                                                 -- base tariff, per cent
  Kt REAL,                                                       -- factor "Территория филиала"
  Kh REAL,                                                       -- factor "Вариант страхования (ЭКОНОМ/СТАНДАРТ/ЭЛИТА)"
  Kss REAL,                                                      -- factor "Вид страховой суммы (неагрегатная/агрегатная)"
  Kk REAL,                                                       -- factor "Количество водителей"
  Kv REAL,                                                       -- factor "Водительский стаж"
  Ke REAL,                                                       -- factor "Оплата (единовременно/рассрочка)"
  Kb REAL,                                                       -- factor "Переход из другой СК"
  Kfv REAL,                                                      -- factor "Выбор формы возмещения"
  Kz REAL,                                                       -- factor "Расширение зоны покрытия"
  Kr REAL,                                                       -- factor "Ремонт (НЕ) на СТО Дилера"
  Ks REAL,                                                       -- factor "Срок страхования"
  Kf REAL,                                                       -- factor "Франшиза"
  Kc REAL,                                                       -- factor "Цель использования ТС"
  KomSkidka REAL,                                                -- factor "Коммерческий коэффициент (Ккс)"
  ItogTarif REAL,                                                -- final tariff, per cent
  StrahPrem REAL,                                                -- premium, roubles
  Rass INTEGER,                                                  -- payment option, Rass.Kod
  SP1 REAL,                                                      -- first instalment
  SP2 REAL,                                                      -- second instalment
  SP2Date DATE,                                                  -- second instalment due date
  SP3 REAL,                                                      -- third instalment
  SP3Date DATE,                                                  -- third instalment due date
  SP4 REAL,                                                      -- fourth instalment
  SP4Date DATE,                                                  -- fourth instalment due date
  PriznakDog INTEGER,                                            -- index chosen in "Выберите признак договора"
  PUS1 TEXT CHECK (length(PUS1) <= 255),                         -- first anti-theft device (type)
  PUS2 TEXT CHECK (length(PUS2) <= 255),                         -- second anti-theft device (type)
  SootvPUS INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (SootvPUS IN (0, 1)), -- anti-theft devices meet the insurer's requirements ("Соответствие требованиям Страховщика")
  PriznakDO INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PriznakDO IN (0, 1)), -- "Страхование дополнительного обрудования"
  DO1 TEXT CHECK (length(DO1) <= 255),                           -- first item of additional equipment
  DO2 TEXT CHECK (length(DO2) <= 255),                           -- second item of additional equipment
  DO3 TEXT CHECK (length(DO3) <= 255),                           -- third item of additional equipment
  TarifDO REAL,                                                  -- tariff for additional equipment
  SumDO REAL,                                                    -- sum insured of additional equipment
  PredExpert INTEGER,                                            -- "Результаты предстраховой экспертизы": 0 "согласно Акту осмотра", 1 "новое ЗТС (в автосалоне)", 2 "непрерывная пролонгация", 3 "не требуется - безубыточный переход из другой СК"
  Usloviya TEXT,                                                 -- special conditions text
  DogZaloga TEXT CHECK (length(DogZaloga) <= 50),                -- number of the pledge agreement
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark
  Osn TEXT CHECK (length(Osn) <= 50),                            -- number of the previous policy (prolongation)
  Proizv INTEGER,                                                -- index chosen in the manufacturer list
  Marka INTEGER,                                                 -- make, TSMarka.Kod
  GodVyp INTEGER,                                                -- index chosen in the year-of-manufacture or vehicle-age list
  GTS INTEGER,                                                   -- tariff group of the model as shown (TS group column of the branch)
  GPUS INTEGER,                                                  -- anti-theft group of the model as shown (TS description column of the branch)
  Kurs REAL,                                                     -- exchange rate
  StrahPr REAL,                                                  -- second premium figure of the KASKO tab, as shown
  CDate DATETIME,                                                -- moment the row was first saved
  PrRul INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrRul IN (0, 1)), -- "Правый руль"
  Kp REAL,                                                       -- factor "Правый руль"
  Kvit TEXT CHECK (length(Kvit) <= 10),                          -- number of the premium receipt
  Ku REAL,                                                       -- factor "Минимальный возраст водителя"
  Refr INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Refr IN (0, 1)), -- "Рефрижератор"
  Krf REAL,                                                      -- factor "Рефрижератор"
  PrNTS INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrNTS IN (0, 1)), -- "Новое ТС в автосалоне"
  PrFF INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrFF IN (0, 1)), -- programme "КАСКО за полцены" chosen
  Kff REAL,                                                      -- factor of the programme "КАСКО за полцены"
  PrXML INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrXML IN (0, 1)), -- still to be exported (set by every save, cleared by the export)
  Bank INTEGER,                                                  -- creditor bank, Banks.Kod
  Ki REAL,                                                       -- factor "Спутниковая сигнализация/Несоответствие ПУС требованиям Страховщика"
  Sputnik INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Sputnik IN (0, 1)), -- "Спутниковая сигнализация"
  Keys TEXT CHECK (length(Keys) <= 2),                           -- number of keys of the vehicle (as typed)
  Amort INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Amort IN (0, 1)), -- "Без франшизы за тотал/угон"
  Ka REAL,                                                       -- factor shown as "Та" (payment for theft or total loss)
  Age INTEGER,                                                   -- age band, Age.Kod
  UslovieAge INTEGER,                                            -- index chosen in the age condition list
  SerOsn TEXT CHECK (length(SerOsn) <= 10),                      -- series of the previous policy
  DateOsn DATE,                                                  -- date of the previous policy
  PrKomSk INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrKomSk IN (0, 1)), -- "Ккс" applied
  PrProl INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrProl IN (0, 1)), -- "Кпр" applied
  KProl REAL,                                                    -- factor "Коэффициент пролонгации (Кпр)"
  PrDet INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrDet IN (0, 1)), -- programme "КАСКО для родителей"
  Kd REAL,                                                       -- factor "Программа страхования"
  Prkv INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Prkv IN (0, 1)), -- "Ккв" applied
  Kkv REAL,                                                      -- factor "Коэффициент комиссионного вознаграждения (Ккв)"
  Kiz REAL,                                                      -- factor of the KASKO computation
  RegS INTEGER,                                                  -- owner's region, RegSobst.Kod
  UslRegS INTEGER,                                               -- index chosen in the owner-region condition list
  Krs REAL,                                                      -- factor "Регион собственника ТС"
  Model INTEGER,                                                 -- model, TS.Kod, stored as a number from its text
  PrAZ INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrAZ IN (0, 1)), -- "Используется автозапуск"
  Kbm INTEGER,                                                   -- OSAGO class, KbmKASKO.Kod
  PrEkon INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrEkon IN (0, 1)), -- "Исключить франшизу для "ЭКОНОМ""
  Ko REAL,                                                       -- factor " Кбм по ОСАГО"
  UslovR TEXT,                                                   -- conditions text of the instalments
  VidNFran INTEGER,                                              -- index of the deductible kind chosen in the optional-deductible window
  IndNFran INTEGER,                                              -- optional deductible row, NFran.Kod
  UTS INTEGER,                                                   -- "Возмещение по ущербу": 0 "с учетом УТС", 1 "без учета УТС"
  Kus REAL,                                                      -- factor "Возмещение с учетом УТС"
  Kaz REAL,                                                      -- factor "Автозапуск"
  IndCat INTEGER,                                                -- index chosen in "Выберите категорию пролонгации"
  VarRas INTEGER,                                                -- index chosen in "Выберите вариант расчета" (prolongation)
  SPDO REAL,                                                     -- additional equipment premium as shown
  NSK INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (NSK IN (0, 1)), -- "Страхование от несчастного случая по паушальной системе (НС)"
  IndNSK INTEGER,                                                -- accident add-on row, KASKONS.Kod
  TarNS REAL,                                                    -- accident add-on tariff (KASKONS.Tarif)
  SPNS REAL,                                                     -- accident add-on premium as shown
  Kassa INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Kassa IN (0, 1)), -- "безналичная оплата / оплата в кассу партнера": paid through a partner's cash desk
  PrTK INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrTK IN (0, 1)), -- programme "Тотальное КАСКО"
  IndPrVD INTEGER,                                               -- "Выберите вариант страхования прошлого периода"
  IndPrOpl INTEGER,                                              -- "Выберите вариант оплаты прошлого периода"
  PrVK2017 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrVK2017 IN (0, 1)), -- programme "Зима КАСКО 2017"
  PrDo1sl INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrDo1sl IN (0, 1)), -- programme "До первого случая"
  PrIzmSS INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrIzmSS IN (0, 1)), -- "Изменяемая страх.сумма"
  PrPer INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrPer IN (0, 1)), -- "Переход из другой страховой компании"
  IndZP INTEGER                                                  -- territory of cover chosen ("Выберите территорию страхования")
);

-- Voluntary motor liability contracts.
CREATE TABLE DogovorDAGO (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Vid INTEGER,                                                   -- product code (VidDS.Kod)
  Seriya TEXT CHECK (length(Seriya) <= 10),                      -- policy series
  Num TEXT CHECK (length(Num) <= 10),                            -- policy number
  Date DATE,                                                     -- issue date
  Kontragent INTEGER,                                            -- policyholder, Kontragent.Kod
  Object INTEGER,                                                -- insured vehicle, ZTS.Kod
  SrokSTime TIME,                                                -- start time
  SrokSDate DATE,                                                -- start date
  SrokPo DATE,                                                   -- end date
  IndStrahOSAGO INTEGER,                                         -- index chosen in "Страховщик по договору КАСКО"
  PolisKASKO INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PolisKASKO IN (0, 1)), -- "отсутствие выплат за предыдущий период страхолвания по договорам ДАГО и КАСКО" (spelled so on the tab)
  OgrVodit INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (OgrVodit IN (0, 1)), -- "Без ограничений допуска к транспортному средству"
  MinStaz INTEGER,                                               -- index chosen in "Минимальный стаж водителя"
  StrahSum REAL,                                                 -- sum insured
  StrahPrem REAL,                                                -- premium, roubles
  DogOSAGODate DATE,                                             -- date of the OSAGO policy
  DateOSAGOS DATE,                                               -- start of the OSAGO policy
  DateOSAGOPo DATE,                                              -- end of the OSAGO policy
  SeriyaOSAGO TEXT CHECK (length(SeriyaOSAGO) <= 10),            -- series of the OSAGO policy
  NumOSAGO TEXT CHECK (length(NumOSAGO) <= 10),                  -- number of the OSAGO policy
  StrahOSAGO TEXT CHECK (length(StrahOSAGO) <= 255),             -- OSAGO insurer's name
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark
  PriznakDog INTEGER,                                            -- contract sign: new or prolongation
  Osn TEXT CHECK (length(Osn) <= 10),                            -- fixed length in the Jet file; stored unpadded; number of the previous policy (prolongation)
  CDate DATETIME,                                                -- moment the row was first saved
  PrSS INTEGER,                                                  -- index chosen in the DAGO sum-insured list
  Kvit TEXT CHECK (length(Kvit) <= 10),                          -- fixed length in the Jet file; stored unpadded; number of the premium receipt
  PrXML INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrXML IN (0, 1)), -- still to be exported (set by every save, cleared by the export)
  RuSP INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (RuSP IN (0, 1)), -- "ручной ввод страховой премии ДАГО:"
  CatTS INTEGER,                                                 -- index chosen in the vehicle category list (" Категория ТС")
  SobTS INTEGER,                                                 -- index chosen in "Выберите собственника ТС"
  Kbm REAL,                                                      -- bonus-malus factor
  PrTaxi INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrTaxi IN (0, 1)), -- "используется в качестве такси"
  PrReg INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrReg IN (0, 1)), -- policyholder and owner registered outside the home region
  Kassa INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Kassa IN (0, 1)), -- "безналичная оплата / оплата в кассу партнера": paid through a partner's cash desk
  DSTime TIME                                                    -- clock time of the save
);

-- Travel contracts.
CREATE TABLE DogovorVZR (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Vid INTEGER,                                                   -- product code (VidDS.Kod)
  Seriya TEXT CHECK (length(Seriya) <= 10),                      -- policy series
  Num TEXT CHECK (length(Num) <= 10),                            -- policy number
  Date DATE,                                                     -- issue date
  Kontragent INTEGER,                                            -- policyholder, Kontragent.Kod
  SrokSDate DATE,                                                -- start date
  SrokPo DATE,                                                   -- end date
  Dni INTEGER,                                                   -- term in days
  Territoriya INTEGER,                                           -- territory, VZRTer.Kod
  Val INTEGER,                                                   -- currency, Val.Kod
  Kurs REAL,                                                     -- exchange rate
  RiskA INTEGER,                                                 -- index chosen in the programme A list ("Выберите программу страхования")
  IndexSSA INTEGER,                                              -- programme A sum insured, VZRSS.Kod
  StrahSumA REAL,                                                -- programme A sum insured
  IndexUslA INTEGER,                                             -- index chosen in "Выберите особые условия"
  UsloviyaA TEXT CHECK (length(UsloviyaA) <= 255),               -- programme A special conditions text
  TarifA REAL,                                                   -- base tariff of programme A
  KA1 REAL,                                                      -- factor "Территория пребывания"
  KA2 REAL,                                                      -- factor "Максимальный коэффициент по возрасту застрахованных лиц"
  KA3 REAL,                                                      -- factor "Коэффициент занятия спортом"
  KA4 REAL,                                                      -- factor "Коэффициент рисковых профессий"
  AStrahPremRUB REAL,                                            -- programme A premium, roubles
  PriznakB INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PriznakB IN (0, 1)), -- programme С (baggage loss) chosen
  StrahSumB REAL,                                                -- its sum insured
  TarifB REAL,                                                   -- its tariff
  BStrahPremUE REAL,                                             -- its premium, currency
  BStrahPremRUB REAL,                                            -- its premium, roubles
  PriznakV INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PriznakV IN (0, 1)), -- programme В (cancelled trip) chosen
  StrahSumV REAL,                                                -- its sum insured
  V1 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (V1 IN (0, 1)), -- programme В option МЕД chosen (radio button RB1)
  V2 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (V2 IN (0, 1)), -- programme В option ВИЗА chosen (radio button RB2)
  V3 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (V3 IN (0, 1)), -- "Ккс" applied
  V4 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (V4 IN (0, 1)), -- "Санаторно-курортное лечение"
  KV3 REAL,                                                      -- factor "Коммерческий коэффициент (Ккс)"
  VItogTarif REAL,                                               -- final tariff of programme В
  VStrahPremRUB REAL,                                            -- programme В premium, roubles
  G INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (G IN (0, 1)), -- programme Д (delayed departure) chosen
  TarifG REAL,                                                   -- its tariff
  GStrahPremRUB REAL,                                            -- its premium, roubles
  D INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (D IN (0, 1)), -- programme Е (accident) chosen
  IndexSSD INTEGER,                                              -- index chosen in the programme Е sum list ("500000", "700000", "1000000")
  StrahSumD REAL,                                                -- its sum insured
  DStrahPremRUB REAL,                                            -- its premium, roubles
  VarStrah INTEGER,                                              -- insurance variant chosen
  KolvoLic INTEGER,                                              -- number of insured persons
  StrahPrem REAL,                                                -- premium, roubles
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark
  CDate DATETIME,                                                -- moment the row was first saved
  Kvit TEXT CHECK (length(Kvit) <= 10),                          -- fixed length in the Jet file; stored unpadded; number of the premium receipt
  PrXML INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrXML IN (0, 1)), -- still to be exported (set by every save, cleared by the export)
  Kruise INTEGER,                                                -- index chosen in "Выберите тип круиза" (0 "НЕТ", 1 "ДА")
  KA5 REAL,                                                      -- factor "Круизный коэффициент"
  V5 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (V5 IN (0, 1)), -- programme А (medical and other expenses) chosen
  KA6 REAL,                                                      -- factor "Максимальный коэффициент категории страхователя"
  KA7 REAL,                                                      -- factor "Групповой коэффициент"
  KA8 REAL,                                                      -- factor "Коэффициент санаторно-курортного лечения"
  DStrahPremUE REAL,                                             -- programme Е premium, currency
  Kassa INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Kassa IN (0, 1)), -- "безналичная оплата / оплата в кассу партнера": paid through a partner's cash desk
  DSTime TIME                                                    -- clock time of the save
);

-- Accident contracts.
CREATE TABLE DogovorNS (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Vid INTEGER,                                                   -- product code (VidDS.Kod)
  Seriya TEXT CHECK (length(Seriya) <= 10),                      -- policy series
  Num TEXT CHECK (length(Num) <= 10),                            -- policy number
  Date DATE,                                                     -- issue date
  Kontragent INTEGER,                                            -- policyholder, Kontragent.Kod
  SrokSDate DATE,                                                -- start date
  SrokPo DATE,                                                   -- end date
  Dni INTEGER,                                                   -- term in days
  PrStrah INTEGER,                                               -- index chosen in the NS product list ("Выберите страховой продукт")
  Tarif REAL,                                                    -- base tariff
  StrahSum REAL,                                                 -- sum insured
  KolvoLic INTEGER,                                              -- number of insured persons
  StrahPrem REAL,                                                -- premium, roubles
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark
  CDate DATETIME,                                                -- moment the row was first saved
  Kvit TEXT CHECK (length(Kvit) <= 10),                          -- fixed length in the Jet file; stored unpadded; number of the premium receipt
  PrXML INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrXML IN (0, 1)), -- still to be exported (set by every save, cleared by the export)
  Vigodopriobretatel INTEGER,                                    -- second person (beneficiary or insured), Kontragent.Kod
  KProf INTEGER,                                                 -- profession option
  PrPolis INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrPolis IN (0, 1)), -- option of the NS tab
  Sport INTEGER,                                                 -- sport, NSSport.Kod
  PrZaem INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrZaem IN (0, 1)), -- option of the NS tab
  KolVypl INTEGER,                                               -- index chosen in "Выберите вариант наличия/отсутствия страховых выплат"
  K1 REAL,                                                       -- factor "Возраст Застрахованного"
  K2 REAL,                                                       -- factor "Состояние здоровья Застрахованного"
  K3 REAL,                                                       -- factor "Срок Страхования"
  K4 REAL,                                                       -- factor "Временной промежуток"
  K5 REAL,                                                       -- factor "Количество Застрахованных"
  Skidka REAL,                                                   -- factor "Коммерческий коэффициент"
  SSumInv REAL,                                                  -- sum insured for disability
  SSumPovr REAL,                                                 -- sum insured for injury
  Rass INTEGER,                                                  -- instalment option chosen
  SP1 REAL,                                                      -- first instalment
  SP2 REAL,                                                      -- second instalment
  SP2Date DATE,                                                  -- second instalment due date
  Usloviya TEXT,                                                 -- special conditions text
  VarStrah INTEGER,                                              -- insurance variant chosen
  PrKK INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrKK IN (0, 1)), -- "К10 - прочие факторы / коммерческий коэф." applied
  ItogTarif REAL,                                                -- final tariff, per cent
  PriznakDog INTEGER,                                            -- contract sign: new or prolongation
  Osn TEXT CHECK (length(Osn) <= 50),                            -- number of the previous policy (prolongation)
  Kassa INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Kassa IN (0, 1)), -- "безналичная оплата / оплата в кассу партнера": paid through a partner's cash desk
  DSTime TIME                                                    -- clock time of the save
);

-- Air passenger accident contracts (same columns as DogovorRJD).
CREATE TABLE DogovorAVIA (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Vid INTEGER,                                                   -- product code (VidDS.Kod)
  Seriya TEXT CHECK (length(Seriya) <= 10),                      -- policy series
  Num TEXT CHECK (length(Num) <= 10),                            -- policy number
  Date DATE,                                                     -- issue date
  Kontragent INTEGER,                                            -- policyholder, Kontragent.Kod
  Zastr INTEGER,                                                 -- insured person, Kontragent.Kod
  SrokSTime TIME,                                                -- start time
  SrokSDate DATE,                                                -- start date
  SrokPo DATE,                                                   -- end date
  PrStrah INTEGER,                                               -- programme chosen
  NumReis TEXT CHECK (length(NumReis) <= 20),                    -- flight or train number
  DateReis DATE,                                                 -- departure date
  TimeReis TIME,                                                 -- departure time
  NumTick TEXT CHECK (length(NumTick) <= 20),                    -- ticket number
  SSumDeath REAL,                                                -- sum insured for death
  SSumInv REAL,                                                  -- sum insured for disability
  SSumPovr REAL,                                                 -- sum insured for injury
  StrahPrem REAL,                                                -- premium, roubles
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark
  CDate DATETIME,                                                -- moment the row was first saved
  Kvit TEXT CHECK (length(Kvit) <= 10),                          -- number of the premium receipt
  PrXML INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrXML IN (0, 1)), -- still to be exported (set by every save, cleared by the export)
  Kassa INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Kassa IN (0, 1)) -- "безналичная оплата / оплата в кассу партнера": paid through a partner's cash desk
);

-- Rail passenger accident contracts (same columns as DogovorAVIA).
CREATE TABLE DogovorRJD (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Vid INTEGER,                                                   -- product code (VidDS.Kod)
  Seriya TEXT CHECK (length(Seriya) <= 10),                      -- policy series
  Num TEXT CHECK (length(Num) <= 10),                            -- policy number
  Date DATE,                                                     -- issue date
  Kontragent INTEGER,                                            -- policyholder, Kontragent.Kod
  Zastr INTEGER,                                                 -- insured person, Kontragent.Kod
  SrokSTime TIME,                                                -- start time
  SrokSDate DATE,                                                -- start date
  SrokPo DATE,                                                   -- end date
  PrStrah INTEGER,                                               -- programme chosen
  NumReis TEXT CHECK (length(NumReis) <= 20),                    -- flight or train number
  DateReis DATE,                                                 -- departure date
  TimeReis TIME,                                                 -- departure time
  NumTick TEXT CHECK (length(NumTick) <= 20),                    -- ticket number
  SSumDeath REAL,                                                -- sum insured for death
  SSumInv REAL,                                                  -- sum insured for disability
  SSumPovr REAL,                                                 -- sum insured for injury
  StrahPrem REAL,                                                -- premium, roubles
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark
  CDate DATETIME,                                                -- moment the row was first saved
  Kvit TEXT CHECK (length(Kvit) <= 10),                          -- number of the premium receipt
  PrXML INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrXML IN (0, 1)), -- still to be exported (set by every save, cleared by the export)
  Kassa INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Kassa IN (0, 1)) -- "безналичная оплата / оплата в кассу партнера": paid through a partner's cash desk
);

-- Premium receipts. The receipt written with a contract has NumVzn 0 and VidDog = the kind's position in the receipts tab (KASKO 0, DAGO 2, VZR 3, NS 4), not the product code.
CREATE TABLE Vznos (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Vid INTEGER,                                                   -- product code (VidDS.Kod)
  Seriya TEXT CHECK (length(Seriya) <= 10),                      -- receipt series
  Num TEXT CHECK (length(Num) <= 10),                            -- receipt number
  Date DATE,                                                     -- receipt date
  Kontragent INTEGER,                                            -- payer, Kontragent.Kod
  VidDog INTEGER,                                                -- kind of the contract paid (VidDS.Kod)
  SerDS TEXT CHECK (length(SerDS) <= 10),                        -- series of that contract
  NumDS TEXT CHECK (length(NumDS) <= 10),                        -- number of that contract
  NumVzn INTEGER,                                                -- instalment number; 0 for the receipt written together with a contract
  StrahPrem REAL,                                                -- amount received
  Del INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Del IN (0, 1)), -- soft-delete mark
  CDate DATETIME,                                                -- moment the row was first saved
  PrXML INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrXML IN (0, 1)), -- still to be exported (set by every save, cleared by the export)
  DogStrah INTEGER,                                              -- contract, Kod in the contract table of VidDog
  DSDate DATE,                                                   -- date of the contract paid, as written by the save
  DSTime TIME,                                                   -- clock time of the save
  PrDubl INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (PrDubl IN (0, 1)), -- "выдача взамен (дубликат) квитанции"
  PredNum TEXT CHECK (length(PredNum) <= 10),                    -- number of the receipt replaced
  PredDate DATE                                                  -- date of the receipt replaced
);

-- ==============================================================================================
-- KASKO tariffs
-- ==============================================================================================

-- Terms of insurance; key 0 is the ordinary year, Kred marks the credit terms.
CREATE TABLE SrokStrah (
  Kod INTEGER PRIMARY KEY,                                       -- key (plain integer)
  SName TEXT CHECK (length(SName) <= 255),                       -- name of the term
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)), -- active mark of the row; no list of the program is filtered by it
  Mes INTEGER,                                                   -- term in months
  Kred INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Kred IN (0, 1)), -- credit term (vehicle bought on a bank loan)
  Let INTEGER,                                                   -- years
  Ks REAL                                                        -- term factor
);

-- Driving experience bands, per branch.
CREATE TABLE Staz (
  Kod INTEGER NOT NULL,                                          -- key (plain integer)
  SName TEXT CHECK (length(SName) <= 255),                       -- name of the experience band
  K REAL,                                                        -- experience factor
  Fran REAL,                                                     -- minimum deductible amount of the band
  PerF REAL,                                                     -- deductible in per cent of the vehicle value (the larger of this and Fran applies)
  Izm DATE,                                                      -- date of change of the row; not read by the program
  Usl INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Usl IN (0, 1)), -- the band offers a condition choice
  MinS INTEGER,                                                  -- lower bound of the band, years
  MaxS INTEGER,                                                  -- upper bound of the band, years
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)), -- active mark of the row; no list of the program is filtered by it
  MFil TEXT NOT NULL CHECK (length(MFil) <= 3),                  -- branch code the row belongs to
  PRIMARY KEY (MFil, Kod)
);

-- Driver age bands, per branch.
CREATE TABLE Age (
  Kod INTEGER NOT NULL,                                          -- key (plain integer)
  AName TEXT CHECK (length(AName) <= 255),                       -- name of the age band
  K REAL,                                                        -- age factor
  Fran REAL,                                                     -- minimum deductible amount of the band
  PerF REAL,                                                     -- deductible in per cent of the vehicle value (the larger of this and Fran applies)
  Izm DATE,                                                      -- date of change of the row; not read by the program
  Usl INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Usl IN (0, 1)), -- the band offers a condition choice
  MinA INTEGER,                                                  -- lower bound of the band, years
  MaxA INTEGER,                                                  -- upper bound of the band, years
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)), -- active mark of the row; no list of the program is filtered by it
  MFil TEXT NOT NULL CHECK (length(MFil) <= 3),                  -- branch code the row belongs to
  PRIMARY KEY (MFil, Kod)
);

-- Owner's region, per subdivision (Fil), not per branch.
CREATE TABLE RegSobst (
  Kod INTEGER NOT NULL,                                          -- key (plain integer)
  RName TEXT CHECK (length(RName) <= 255),                       -- name of the owner's region option
  Krs REAL,                                                      -- region factor
  Fran REAL,                                                     -- deductible
  Usl INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Usl IN (0, 1)), -- the row offers a condition choice
  Fil INTEGER NOT NULL,                                          -- subdivision (Organization.Kod) the row belongs to
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)), -- active mark of the row; no list of the program is filtered by it
  PRIMARY KEY (Fil, Kod)
);

-- OSAGO classes for KASKO, per branch; key 0 is "no class" (a prolongation).
CREATE TABLE KbmKASKO (
  Kod INTEGER NOT NULL,                                          -- key (plain integer)
  Klass TEXT CHECK (length(Klass) <= 255),                       -- OSAGO class
  Ko REAL,                                                       -- class factor
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)), -- active mark of the row; no list of the program is filtered by it
  MFil TEXT NOT NULL CHECK (length(MFil) <= 3),                  -- branch code
  Kvk2017 REAL,                                                  -- second class factor
  PRIMARY KEY (MFil, Kod)
);

-- Purposes of use, per branch; key 0 ordinary use, 2 waybill.
CREATE TABLE CelIsp (
  Kod INTEGER NOT NULL,                                          -- key (plain integer)
  CName TEXT CHECK (length(CName) <= 255),                       -- purpose of use
  Kc REAL,                                                       -- purpose factor
  Fran REAL,                                                     -- deductible
  Usl INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Usl IN (0, 1)), -- the row offers a condition choice
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)), -- active mark of the row; no list of the program is filtered by it
  MFil TEXT NOT NULL CHECK (length(MFil) <= 3),                  -- branch code
  PRIMARY KEY (MFil, Kod)
);

-- Optional deductibles, per branch.
CREATE TABLE NFran (
  Kod INTEGER NOT NULL,                                          -- key (plain integer)
  FName TEXT CHECK (length(FName) <= 255),                       -- name of the optional deductible
  Kf REAL,                                                       -- deductible factor
  Fran REAL,                                                     -- deductible amount
  PrF REAL,                                                      -- deductible, per cent
  VidTS INTEGER,                                                 -- vehicle kind
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)), -- active mark of the row; no list of the program is filtered by it
  MFil TEXT NOT NULL CHECK (length(MFil) <= 3),                  -- branch code
  GP INTEGER,                                                    -- value-band column
  PRIMARY KEY (MFil, Kod)
);

-- Insurance variants, per branch: 0 ЭКОНОМ, 1 СТАНДАРТ, 2 ЭЛИТА, 3 ЭЛИТА-ПРОФИ, 4 СТАНДАРТ+, 5 ЭЛИТА+, 6 ЭЛИТА-ПРОФИ+.
CREATE TABLE VarStrah (
  Kod INTEGER NOT NULL,                                          -- key (plain integer)
  VName TEXT CHECK (length(VName) <= 255),                       -- name of the variant (ЭКОНОМ, СТАНДАРТ, ЭЛИТА ...)
  Kh REAL,                                                       -- variant factor
  Fran REAL,                                                     -- deductible
  MFil TEXT NOT NULL CHECK (length(MFil) <= 3),                  -- branch code
  Opis TEXT,                                                     -- description shown to the user
  PRIMARY KEY (MFil, Kod)
);

-- Payment options, per branch; key 0 is the single payment.
CREATE TABLE Rass (
  Kod INTEGER NOT NULL,                                          -- key (plain integer)
  RName TEXT CHECK (length(RName) <= 255),                       -- name of the payment option
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)), -- active mark of the row; no list of the program is filtered by it
  Ke REAL,                                                       -- payment factor
  K1 REAL,                                                       -- share of the first instalment
  M2 INTEGER,                                                    -- months to the second instalment
  K2 REAL,                                                       -- share of the second instalment
  M3 INTEGER,                                                    -- months to the third instalment
  K3 REAL,                                                       -- share of the third instalment
  M4 INTEGER,                                                    -- months to the fourth instalment
  K4 REAL,                                                       -- share of the fourth instalment
  Izm DATE,                                                      -- date of change of the row; not read by the program
  MFil TEXT NOT NULL CHECK (length(MFil) <= 3),                  -- branch code
  PRIMARY KEY (MFil, Kod)
);

-- Accident add-on of KASKO; only the "Spb" and "Sam" rows are used.
CREATE TABLE KASKONS (
  Kod INTEGER NOT NULL,                                          -- key (plain integer)
  SSName TEXT CHECK (length(SSName) <= 255),                     -- name of the option
  StrSum REAL,                                                   -- sum insured of the accident add-on
  Tarif REAL,                                                    -- its tariff
  MFil TEXT NOT NULL CHECK (length(MFil) <= 3),                  -- branch code ("Spb" or "Sam" rows are used)
  Description TEXT CHECK (length(Description) <= 255),           -- description
  PRIMARY KEY (MFil, Kod)
);

-- Tariff groups with their base tariffs, one column per tariff column.
CREATE TABLE GP (
  Gruppa REAL PRIMARY KEY,                                       -- key: tariff group (a real number)
  S1A REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S1B REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S1 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S2 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S3 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S4 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S5 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S6 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S7 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S8A REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S8B REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S8 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S9 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S10 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S11 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S12 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S13 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  S14 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U1 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U2 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U3 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U4 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U5 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U6 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U7 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U18 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U19 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U20 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U8 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U9 REAL,                                                       -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U10 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U11 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U12 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U13 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U14 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U15 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U16 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U17 REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U1A REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  U8A REAL,                                                      -- base tariff of the group, one column per tariff column; the column is chosen by the KASKO base tariff
  Description TEXT CHECK (length(Description) <= 255),           -- description of the group
  GPT INTEGER                                                    -- group number shown on the KASKO tab
);

-- Anti-theft device groups and their requirements.
CREATE TABLE PUS (
  Gruppa INTEGER PRIMARY KEY,                                    -- key: anti-theft group
  Opis TEXT,                                                     -- requirements text
  Storage TEXT,                                                  -- storage requirements text
  Description TEXT CHECK (length(Description) <= 100),           -- short description
  GPP INTEGER                                                    -- group number shown on the KASKO tab
);

-- Vehicle models with the tariff group and anti-theft group of every branch.
CREATE TABLE TS (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Model TEXT CHECK (length(Model) <= 255),                       -- model
  Marka TEXT CHECK (length(Marka) <= 255),                       -- make
  Gruppa INTEGER,                                                -- tariff group, Spb
  Opis INTEGER,                                                  -- anti-theft group, Spb
  GruppaM INTEGER,                                               -- tariff group, Msk
  OpisM INTEGER,                                                 -- anti-theft group, Msk
  GruppaN INTEGER,                                               -- tariff group, NN
  OpisN INTEGER,                                                 -- anti-theft group, NN
  GruppaE INTEGER,                                               -- tariff group, Ekb
  OpisE INTEGER,                                                 -- anti-theft group, Ekb
  Vid INTEGER,                                                   -- vehicle kind
  GruppaU INTEGER,                                               -- tariff group, Ufa
  OpisU INTEGER,                                                 -- anti-theft group, Ufa
  GruppaS INTEGER,                                               -- tariff group, Sam
  OpisS INTEGER,                                                 -- anti-theft group, Sam
  CatTS INTEGER                                                  -- vehicle category
);

-- Makes, with the branches in which each is offered; Vid is the producer (0 domestic, 1 foreign).
CREATE TABLE TSMarka (
  Kod INTEGER PRIMARY KEY,                                       -- key (plain integer)
  MName TEXT CHECK (length(MName) <= 255),                       -- make
  Vid INTEGER,                                                   -- vehicle kind
  Spb INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Spb IN (0, 1)), -- offered in Spb
  Msk INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Msk IN (0, 1)), -- offered in Msk
  NN INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (NN IN (0, 1)), -- offered in NN
  Ekb INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Ekb IN (0, 1)), -- offered in Ekb
  Ufa INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Ufa IN (0, 1)), -- offered in Ufa
  Sam INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Sam IN (0, 1)) -- offered in Sam
);

-- Health insurance tariffs: opened, never read; no key.
CREATE TABLE DMSTar (
  Gruppa INTEGER,                                                -- not read by the program
  Ka REAL,                                                       -- not read by the program
  Ks REAL,                                                       -- not read by the program
  Kas REAL,                                                      -- not read by the program
  Kal REAL,                                                      -- not read by the program
  Kasl REAL,                                                     -- not read by the program
  Kar REAL,                                                      -- not read by the program
  Ksr REAL,                                                      -- not read by the program
  Kasr REAL,                                                     -- not read by the program
  Kst REAL                                                       -- not read by the program
);

-- ==============================================================================================
-- Travel (VZR) tariffs
-- ==============================================================================================

-- Travel territories; Pred marks the catalogue rows, user rows are the only tariff rows the program writes.
CREATE TABLE VZRTer (
  Kod INTEGER PRIMARY KEY AUTOINCREMENT,                         -- key
  Ter TEXT CHECK (length(Ter) <= 100),                           -- territory name
  MSS INTEGER,                                                   -- index chosen in the minimum-sum list of the travel territories window (items 38000, 50000, 100000); 0 also when nothing was chosen
  K1 REAL,                                                       -- territory factor
  Val INTEGER,                                                   -- currency, Val.Kod
  RuName TEXT CHECK (length(RuName) <= 100),                     -- name in Russian
  Pred INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Pred IN (0, 1)), -- true for a territory of the shipped catalogue, false for one added by the user
  IndK1 INTEGER                                                  -- index chosen in the factor list of the travel territories window (items 1, 1,5, 2); K1 holds the factor itself
);

-- Programme A options and daily tariffs by term band.
CREATE TABLE VZRPrA (
  Kod INTEGER PRIMARY KEY,                                       -- key (plain integer)
  Name TEXT CHECK (length(Name) <= 100),                         -- programme A option name
  EngName TEXT CHECK (length(EngName) <= 100),                   -- name in English (policy)
  SSum INTEGER,                                                  -- key (Kod) of the VZRSS row of the sum insured
  Strana INTEGER,                                                -- 7 for Russia, 1 for any territory abroad
  Filial INTEGER,                                                -- 11 for the tariffs of subdivision 11, 1 for those of every other subdivision
  D015 REAL,                                                     -- daily tariff for up to 15 days
  D030 REAL,                                                     -- daily tariff for up to 30 days
  D090 REAL,                                                     -- daily tariff for up to 90 days
  D180 REAL,                                                     -- daily tariff for up to 180 days
  D365 REAL,                                                     -- daily tariff for up to 365 days
  Komment TEXT CHECK (length(Komment) <= 255),                   -- remark
  Pred INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Pred IN (0, 1)), -- not read by name by the program
  Prog INTEGER                                                   -- position of the programme A option in the VZR tab's option list
);

-- Sums insured of programme A.
CREATE TABLE VZRSS (
  Kod INTEGER PRIMARY KEY,                                       -- key (plain integer)
  SName TEXT CHECK (length(SName) <= 255),                       -- name
  SSum REAL,                                                     -- sum insured
  Prog INTEGER,                                                  -- position of the programme A option in the VZR tab's option list
  Descr TEXT CHECK (length(Descr) <= 255),                       -- description
  Act INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0 CHECK (Act IN (0, 1)) -- active; the VZR tab's sums list offers only active rows, except when PR4 is on
);

-- ==============================================================================================
-- Accident (NS) tariffs
-- ==============================================================================================

-- Accident sums insured with the express premiums (VarStrah = product position).
CREATE TABLE NSStrSum (
  Kod INTEGER PRIMARY KEY,                                       -- key (plain integer)
  SSName TEXT CHECK (length(SSName) <= 255),                     -- name
  StrSum REAL,                                                   -- sum insured
  StrPrem REAL,                                                  -- premium
  VarStrah INTEGER,                                              -- variant
  Description TEXT CHECK (length(Description) <= 255)            -- description
);

-- Sports of accident insurance.
CREATE TABLE NSSport (
  Kod INTEGER PRIMARY KEY,                                       -- key (plain integer)
  SpName TEXT CHECK (length(SpName) <= 255),                     -- sport
  K6 REAL,                                                       -- sport factor
  Var INTEGER,                                                   -- variant
  Description TEXT CHECK (length(Description) <= 255)            -- description
);

-- ==============================================================================================
-- Indexes
-- ==============================================================================================

CREATE INDEX DogovorKASKO_Num ON DogovorKASKO (Num);
CREATE INDEX DogovorKASKO_Kontragent ON DogovorKASKO (Kontragent);
CREATE INDEX DogovorKASKO_Object ON DogovorKASKO (Object);
CREATE INDEX DogovorDAGO_Num ON DogovorDAGO (Num);
CREATE INDEX DogovorDAGO_Kontragent ON DogovorDAGO (Kontragent);
CREATE INDEX DogovorVZR_Num ON DogovorVZR (Num);
CREATE INDEX DogovorVZR_Kontragent ON DogovorVZR (Kontragent);
CREATE INDEX DogovorNS_Num ON DogovorNS (Num);
CREATE INDEX DogovorNS_Kontragent ON DogovorNS (Kontragent);
CREATE INDEX DogovorAVIA_Num ON DogovorAVIA (Num);
CREATE INDEX DogovorRJD_Num ON DogovorRJD (Num);
CREATE INDEX Vznos_Num ON Vznos (Num);
CREATE INDEX Vznos_Contract ON Vznos (VidDog, DogStrah);
CREATE INDEX Kontragent_FIO ON Kontragent (FIO);
CREATE INDEX Kontragent_FIOOrder ON Kontragent (FIOOrder);
CREATE INDEX ZTS_VINOrder ON ZTS (VINOrder);
CREATE INDEX ZTS_RegZnakOrder ON ZTS (RegZnakOrder);
-- The search by a part of the name (Dataset: a trigram FTS5 table <Table><Column>Grams answers
-- Filter::contains), kept by triggers any SQLite runs. Each text is indexed with two U+0001
-- after it, so that every place of one or two characters begins a trigram: a part too short
-- to match is found among the terms that begin with it (a part never holds U+0001).
CREATE VIRTUAL TABLE KontragentFIOGrams USING fts5(FIO, content='', tokenize='trigram');
CREATE TRIGGER Kontragent_FIOGrams_Insert AFTER INSERT ON Kontragent BEGIN
  INSERT INTO KontragentFIOGrams (rowid, FIO) VALUES (new.Kod, new.FIO || char(1, 1));
END;
CREATE TRIGGER Kontragent_FIOGrams_Delete AFTER DELETE ON Kontragent BEGIN
  INSERT INTO KontragentFIOGrams (KontragentFIOGrams, rowid, FIO) VALUES ('delete', old.Kod, old.FIO || char(1, 1));
END;
CREATE TRIGGER Kontragent_FIOGrams_Update AFTER UPDATE OF FIO ON Kontragent BEGIN
  INSERT INTO KontragentFIOGrams (KontragentFIOGrams, rowid, FIO) VALUES ('delete', old.Kod, old.FIO || char(1, 1));
  INSERT INTO KontragentFIOGrams (rowid, FIO) VALUES (new.Kod, new.FIO || char(1, 1));
END;
-- Which zones of the name order hold which letters (Dataset: a table <Table><Column>Zones over
-- the column's sorting key): a search sorted by the name walks only the zones holding every
-- letter of its part. A zone is the key's first three characters; its bits only grow (a name
-- changed or deleted leaves them), which costs a walk through a zone for nothing, never a row.
-- ZoneLetters gives each letter its bit: the lower-case letters of the keys, and the two
-- characters the keys keep as they are that the search folds into one of them.
CREATE TABLE ZoneLetters (
  Letter TEXT PRIMARY KEY,                                       -- a character of a sorting key
  Bit INTEGER NOT NULL                                           -- its bit in Letters
) WITHOUT ROWID;
INSERT INTO ZoneLetters (Letter, Bit) VALUES
  ('а', 1), ('б', 2), ('в', 4), ('г', 8), ('д', 16), ('е', 32),
  ('ж', 64), ('з', 128), ('и', 256), ('й', 512), ('к', 1024), ('л', 2048),
  ('м', 4096), ('н', 8192), ('о', 16384), ('п', 32768), ('р', 65536), ('с', 131072),
  ('т', 262144), ('у', 524288), ('ф', 1048576), ('х', 2097152), ('ц', 4194304), ('ч', 8388608),
  ('ш', 16777216), ('щ', 33554432), ('ъ', 67108864), ('ы', 134217728), ('ь', 268435456), ('э', 536870912),
  ('ю', 1073741824), ('я', 2147483648), ('ё', 4294967296), ('a', 8589934592), ('b', 17179869184), ('c', 34359738368),
  ('d', 68719476736), ('e', 137438953472), ('f', 274877906944), ('g', 549755813888), ('h', 1099511627776), ('i', 2199023255552),
  ('j', 4398046511104), ('k', 8796093022208), ('l', 17592186044416), ('m', 35184372088832), ('n', 70368744177664), ('o', 140737488355328),
  ('p', 281474976710656), ('q', 562949953421312), ('r', 1125899906842624), ('s', 2251799813685248), ('t', 4503599627370496), ('u', 9007199254740992),
  ('v', 18014398509481984), ('w', 36028797018963968), ('x', 72057594037927936), ('y', 144115188075855872), ('z', 288230376151711744), (char(304), 2199023255552),
  (char(8490), 8796093022208);
CREATE TABLE KontragentFIOZones (
  Zone TEXT PRIMARY KEY,                                         -- the first three characters of FIOOrder
  Letters INTEGER NOT NULL                                       -- the bits of the letters its names hold
) WITHOUT ROWID;
CREATE TRIGGER Kontragent_FIOZones_Insert AFTER INSERT ON Kontragent WHEN new.FIOOrder IS NOT NULL BEGIN
  INSERT INTO KontragentFIOZones (Zone, Letters)
    SELECT substr(new.FIOOrder, 1, 3), ifnull(sum(DISTINCT Bit), 0) FROM ZoneLetters WHERE instr(new.FIOOrder, Letter) > 0
    ON CONFLICT (Zone) DO UPDATE SET Letters = Letters | excluded.Letters;
END;
CREATE TRIGGER Kontragent_FIOZones_Update AFTER UPDATE OF FIO ON Kontragent WHEN new.FIOOrder IS NOT NULL BEGIN
  INSERT INTO KontragentFIOZones (Zone, Letters)
    SELECT substr(new.FIOOrder, 1, 3), ifnull(sum(DISTINCT Bit), 0) FROM ZoneLetters WHERE instr(new.FIOOrder, Letter) > 0
    ON CONFLICT (Zone) DO UPDATE SET Letters = Letters | excluded.Letters;
END;
CREATE INDEX Kontragent_INN ON Kontragent (INN);
CREATE INDEX ZTS_VIN ON ZTS (VIN);
CREATE INDEX ZTS_RegZnak ON ZTS (RegZnak);
-- The vehicle search by a part of the VIN or the plate, as for the names above.
CREATE VIRTUAL TABLE ZTSVINGrams USING fts5(VIN, content='', tokenize='trigram');
CREATE TRIGGER ZTS_VINGrams_Insert AFTER INSERT ON ZTS BEGIN
  INSERT INTO ZTSVINGrams (rowid, VIN) VALUES (new.Kod, new.VIN || char(1, 1));
END;
CREATE TRIGGER ZTS_VINGrams_Delete AFTER DELETE ON ZTS BEGIN
  INSERT INTO ZTSVINGrams (ZTSVINGrams, rowid, VIN) VALUES ('delete', old.Kod, old.VIN || char(1, 1));
END;
CREATE TRIGGER ZTS_VINGrams_Update AFTER UPDATE OF VIN ON ZTS BEGIN
  INSERT INTO ZTSVINGrams (ZTSVINGrams, rowid, VIN) VALUES ('delete', old.Kod, old.VIN || char(1, 1));
  INSERT INTO ZTSVINGrams (rowid, VIN) VALUES (new.Kod, new.VIN || char(1, 1));
END;
CREATE VIRTUAL TABLE ZTSRegZnakGrams USING fts5(RegZnak, content='', tokenize='trigram');
CREATE TRIGGER ZTS_RegZnakGrams_Insert AFTER INSERT ON ZTS BEGIN
  INSERT INTO ZTSRegZnakGrams (rowid, RegZnak) VALUES (new.Kod, new.RegZnak || char(1, 1));
END;
CREATE TRIGGER ZTS_RegZnakGrams_Delete AFTER DELETE ON ZTS BEGIN
  INSERT INTO ZTSRegZnakGrams (ZTSRegZnakGrams, rowid, RegZnak) VALUES ('delete', old.Kod, old.RegZnak || char(1, 1));
END;
CREATE TRIGGER ZTS_RegZnakGrams_Update AFTER UPDATE OF RegZnak ON ZTS BEGIN
  INSERT INTO ZTSRegZnakGrams (ZTSRegZnakGrams, rowid, RegZnak) VALUES ('delete', old.Kod, old.RegZnak || char(1, 1));
  INSERT INTO ZTSRegZnakGrams (rowid, RegZnak) VALUES (new.Kod, new.RegZnak || char(1, 1));
END;
CREATE INDEX Lica_Contract ON Lica (VidDog, DogStrah);
CREATE INDEX BSOList_Free ON BSOList (VidDog, Isp, Del);
CREATE INDEX BSOList_Doc ON BSOList (Doc);
-- A save marks its blank by number: the used blanks of a kind grow with every contract.
CREATE INDEX BSOList_Num ON BSOList (Num);
