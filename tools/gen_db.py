#!/usr/bin/python3
"""Fills a copy of a calculator database with synthetic registries and contracts for benchmarks.

    python3 tools/gen_db.py --db FILE --contracts N [--seed S]

FILE must already hold the schema and the sample rows (a copy of the built base.db); it is
never created here. N KASKO contracts are added with about N counterparties and N vehicles,
about N/5 contracts of each of DAGO, VZR, NS, AVIA and RJD, the persons of the contracts and
the premium receipts that the save would write, plus some receipts of the receipts tab.
Everything goes in with executemany inside one transaction; the same seed gives the same rows.
"""
import argparse
import datetime
import random
import sqlite3
import sys
import time

SURNAMES = ["Иванов", "Смирнов", "Кузнецов", "Попов", "Васильев", "Петров", "Соколов", "Михайлов",
            "Новиков", "Фёдоров", "Морозов", "Волков", "Алексеев", "Лебедев", "Семёнов", "Егоров",
            "Павлов", "Козлов", "Степанов", "Николаев", "Орлов", "Андреев", "Макаров", "Никитин"]
MALE = ["Александр", "Сергей", "Дмитрий", "Андрей", "Алексей", "Максим", "Евгений", "Иван",
        "Михаил", "Артём", "Николай", "Павел", "Олег", "Роман", "Игорь", "Виктор"]
FEMALE = ["Елена", "Ольга", "Наталья", "Татьяна", "Ирина", "Анна", "Мария", "Светлана",
          "Екатерина", "Юлия", "Марина", "Анастасия", "Людмила", "Галина", "Вера", "Дарья"]
FATHERS = ["Александр", "Сергей", "Дмитрий", "Андрей", "Алексей", "Иван", "Михаил", "Николай",
           "Павел", "Олег", "Виктор", "Владимир", "Юрий", "Пётр", "Борис", "Геннадий"]
FIRMS = ["Вектор", "Север", "Гранит", "Меридиан", "Импульс", "Ресурс", "Альянс", "Прогресс",
         "Магистраль", "Исток", "Орбита", "Стандарт"]
TOWNS = ["Санкт-Петербург", "Москва", "Екатеринбург", "Нижний Новгород", "Уфа", "Самара"]
STREETS = ["Садовая", "Лесная", "Центральная", "Заводская", "Речная", "Школьная", "Полевая"]
PLATE = "АВЕКМНОРСТУХ"
VIN = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789"
BASE_DATE = datetime.date(2019, 1, 1)


def patronymic(father, male):
    stem = {"Пётр": "Петров", "Николай": "Николаев", "Юрий": "Юрьев", "Геннадий": "Геннадьев",
            "Дмитрий": "Дмитриев", "Алексей": "Алексеев", "Андрей": "Андреев", "Сергей": "Сергеев"}
    base = stem.get(father, father + "ов")
    return base + ("ич" if male else "на")


def person_name(rng, male):
    surname = rng.choice(SURNAMES) + ("" if male else "а")
    first = rng.choice(MALE if male else FEMALE)
    return "%s %s %s" % (surname, first, patronymic(rng.choice(FATHERS), male))


def iso(day):
    return day.isoformat()


def digits(rng, n):
    return "".join(rng.choice("0123456789") for _ in range(n))


def next_key(cur, table):
    return cur.execute("SELECT coalesce(max(Kod), 0) + 1 FROM %s" % table).fetchone()[0]


def insert(cur, table, columns, rows):
    sql = "INSERT INTO %s (%s) VALUES (%s)" % (table, ", ".join(columns), ", ".join("?" * len(columns)))
    cur.executemany(sql, rows)
    return len(rows)


def policy_period(rng):
    start = BASE_DATE + datetime.timedelta(days=rng.randrange(730))
    try:
        end = start.replace(year=start.year + 1) - datetime.timedelta(days=1)
    except ValueError:  # 29 February
        end = start.replace(year=start.year + 1, day=28)
    issued = start - datetime.timedelta(days=rng.randrange(5))
    return issued, start, end


class Generator:
    def __init__(self, con, seed):
        self.con = con
        self.cur = con.cursor()
        self.rng = random.Random(seed)
        self.counts = {}
        cur = self.cur
        settings = cur.execute(
            "SELECT Organization.Prefix FROM Organization INNER JOIN Nastroyki"
            " ON Organization.Kod = Nastroyki.Filial").fetchone()
        self.prefix = (settings[0] if settings and settings[0] else "01")[:5]
        self.models = cur.execute("SELECT Kod, Model, Marka, Vid, Gruppa FROM TS").fetchall()
        self.marks = dict(cur.execute("SELECT MName, Kod FROM TSMarka").fetchall())
        self.territories = [r[0] for r in cur.execute("SELECT Kod FROM VZRTer").fetchall()] or [7]
        if not self.models:
            raise SystemExit("the database has no vehicle models: load the sample rows first")

    def add(self, table, columns, rows):
        self.counts[table] = self.counts.get(table, 0) + insert(self.cur, table, columns, rows)

    # -- registries -------------------------------------------------------------------------
    def counterparties(self, n):
        rng = self.rng
        first = next_key(self.cur, "Kontragent")
        rows, persons, firms = [], [], []
        for i in range(n):
            kod = first + i
            town = rng.choice(TOWNS)
            street = rng.choice(STREETS)
            if i >= 10 and rng.random() < 0.15:  # the first ones are people: someone must be insured
                fio = "ООО «%s-%d»" % (rng.choice(FIRMS), kod)
                rows.append((kod, fio, digits(rng, 10), 2, None, 1, None, "", "", "", None, "", None,
                             None, digits(rng, 6), "", "", town, street, street, str(rng.randint(1, 99)),
                             "", "", "", "+79" + digits(rng, 9), "info%d@example.org" % kod,
                             "", town, "", "", "", 1, 0, person_name(rng, True), "Устав", None, "",
                             None, fio))
                firms.append(kod)
                continue
            male = rng.random() < 0.55
            fio = person_name(rng, male)
            born = BASE_DATE - datetime.timedelta(days=rng.randint(18 * 366, 75 * 365))
            licensed = born + datetime.timedelta(days=rng.randint(18 * 366, 40 * 365))
            licensed = min(licensed, BASE_DATE - datetime.timedelta(days=30))
            rows.append((kod, fio, digits(rng, 12), 3, iso(born), 2, 1 if male else 2,
                         digits(rng, 4), digits(rng, 6), "ОУФМС по г. %s" % town,
                         iso(min(born + datetime.timedelta(days=20 * 365 + 30), BASE_DATE)), digits(rng, 6),
                         iso(licensed),
                         rng.randint(1, 15), digits(rng, 6), "", "", town, street, street,
                         str(rng.randint(1, 199)), "", str(rng.randint(1, 300)), "",
                         "+79" + digits(rng, 9), "", "", town, "", "", "", 1, 0, "", "",
                         rng.randint(1, 6), digits(rng, 2) + rng.choice(PLATE) + rng.choice(PLATE),
                         iso(licensed), fio))
            persons.append(kod)
        self.add("Kontragent", ["Kod", "FIO", "INN", "VidDoc", "DataR", "TipKontragenta", "Pol", "SeriyaP",
                                "NomerP", "VidanP", "DataVP", "VodUdostov", "DataStaz", "Kbm", "IndexR",
                                "GosVoR", "RayonR", "NasPunktR", "StreetR", "StreetF", "DomR", "KorpusR",
                                "KvartiraR", "TelD", "TelMob", "Email", "IndexF", "NasPunktF", "DomF",
                                "KorpusF", "KvartiraF", "CheckAdr", "Del", "ULFIO", "ULDocum", "Kategory",
                                "SerVU", "DataVU", "FIOKvit"], rows)
        self.persons, self.firms = persons, firms
        self.everyone = persons + firms

    def vehicles(self, n):
        rng = self.rng
        first = next_key(self.cur, "ZTS")
        rows, models = [], []
        for i in range(n):
            kod = first + i
            model = rng.choice(self.models)
            vin = "Z" + "".join(rng.choice(VIN) for _ in range(8)) + "%08d" % (kod % 100000000)
            plate = "%s%03d%s%s%d" % (rng.choice(PLATE), rng.randint(1, 999), rng.choice(PLATE),
                                      rng.choice(PLATE), rng.choice((78, 98, 77, 97, 66, 52, 102, 63)))
            rows.append((kod, vin, model[1],
                         rng.randint(2005, 2019), plate, digits(rng, 9), digits(rng, 2) + "ТС",
                         digits(rng, 6), iso(BASE_DATE - datetime.timedelta(days=rng.randrange(3000))),
                         digits(rng, 4), digits(rng, 6), None, 1800.0 + rng.randrange(1500), vin, "",
                         5, 0, 0, 0))
            models.append(model)
        self.add("ZTS", ["Kod", "VIN", "TS", "GodV", "RegZnak", "NomerDvig", "PTS_S", "PTS_N", "PTS_V",
                         "Svid_S", "Svid_N", "Svid_V", "MassaMax", "Kuzov", "NomerShassi", "MestKolvo",
                         "Del", "Taxi", "VidPTS"], rows)
        self.vehicle_keys = list(range(first, first + n))
        self.vehicle_models = models

    # -- contracts --------------------------------------------------------------------------
    def receipt(self, rows, kind, contract, holder, series, number, premium, day):
        rows.append((8, self.prefix, digits(self.rng, 6), iso(day), holder, kind, series, number, 0, premium,
                     0, iso(day), 1, contract, iso(day), "10:%02d:00" % self.rng.randrange(60)))

    def kasko(self, n):
        rng = self.rng
        first = next_key(self.cur, "DogovorKASKO")
        contracts, drivers, receipts = [], [], []
        series = self.prefix + "/Т"
        for i in range(n):
            kod = first + i
            issued, start, end = policy_period(rng)
            holder = rng.choice(self.everyone)
            slot = rng.randrange(len(self.vehicle_keys))
            vehicle, model = self.vehicle_keys[slot], self.vehicle_models[slot]
            r = rng.random()
            beneficiary = holder if r < 0.7 else (rng.choice(self.firms) if r < 0.9 and self.firms else None)
            value = float(rng.randrange(300, 4000) * 1000)
            tariff = round(rng.uniform(2.0, 9.0), 2)
            premium = round(value * tariff / 100, 2)
            number = "%08d" % kod
            contracts.append((kod, 1, series, number, iso(issued), holder, beneficiary, vehicle, "00:01:00",
                              iso(start), iso(end), 0, rng.randrange(3), 0, 0, 1, 0, 0, 0, 0, value,
                              tariff, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, tariff, premium, 0, premium, 0,
                              1 if rng.random() < 0.01 else 0, model[3], self.marks.get(model[2], 0),
                              rng.randrange(13), model[4], 1, iso(issued), 1 if rng.random() < 0.3 else 0,
                              rng.randint(1, 15), model[0], number[-6:]))
            for k in range(rng.choice((1, 1, 2, 2, 3))):
                drivers.append((kod, 1, rng.choice(self.persons), 0, 0.0))
            self.receipt(receipts, 0, kod, holder, series, number, premium, issued)
        self.add("DogovorKASKO", ["Kod", "Vid", "Seriya", "Num", "Date", "Kontragent", "Vigodopriobretatel",
                                  "Object", "SrokSTime", "SrokSDate", "SrokPo", "Risk", "VarStrah",
                                  "SrokStrah", "VidSS", "Iznos", "FormaVozm", "KolvoVodit", "Staz",
                                  "CelIspolz", "StrahSum", "BazTarif", "Kt", "Kh", "Kss", "Kk", "Kv", "Ke",
                                  "ItogTarif", "StrahPrem", "Rass", "SP1", "PriznakDog", "Del", "Proizv",
                                  "Marka", "GodVyp", "GTS", "GPUS", "CDate", "PrXML", "Kbm", "Model",
                                  "Kvit"], contracts)
        self.add("Lica", ["DogStrah", "VidDog", "Kontr", "Del", "SP"], drivers)
        self.add("Vznos", ["Vid", "Seriya", "Num", "Date", "Kontragent", "VidDog", "SerDS", "NumDS", "NumVzn",
                           "StrahPrem", "Del", "CDate", "PrXML", "DogStrah", "DSDate", "DSTime"], receipts)

    def dago(self, n):
        rng = self.rng
        first = next_key(self.cur, "DogovorDAGO")
        rows, receipts = [], []
        series = self.prefix + "/О"
        for i in range(n):
            kod = first + i
            issued, start, end = policy_period(rng)
            holder = rng.choice(self.everyone)
            premium = float(rng.choice((2750, 2875, 3000, 3125, 1100, 1200)))
            number = "%06d" % (kod % 1000000)
            rows.append((kod, 3, series, number, iso(issued), holder, rng.choice(self.vehicle_keys),
                         "00:01:00", iso(start), iso(end), 0, 1, 0, rng.randrange(5), 700000.0, premium,
                         iso(issued), iso(start), iso(end), "ЕЕЕ", digits(rng, 10), "АО «ВЛТ»", 0, 1,
                         iso(issued), 1, 0, 0, 0, 0.9, "10:%02d:00" % rng.randrange(60)))
            self.receipt(receipts, 2, kod, holder, series, number, premium, issued)
        self.add("DogovorDAGO", ["Kod", "Vid", "Seriya", "Num", "Date", "Kontragent", "Object", "SrokSTime",
                                 "SrokSDate", "SrokPo", "IndStrahOSAGO", "PolisKASKO", "OgrVodit", "PrSS",
                                 "StrahSum", "StrahPrem", "DogOSAGODate", "DateOSAGOS", "DateOSAGOPo",
                                 "SeriyaOSAGO", "NumOSAGO", "StrahOSAGO", "Del", "PriznakDog", "CDate",
                                 "PrXML", "CatTS", "SobTS", "RuSP", "Kbm", "DSTime"], rows)
        self.add("Vznos", ["Vid", "Seriya", "Num", "Date", "Kontragent", "VidDog", "SerDS", "NumDS", "NumVzn",
                           "StrahPrem", "Del", "CDate", "PrXML", "DogStrah", "DSDate", "DSTime"], receipts)

    def vzr(self, n):
        rng = self.rng
        first = next_key(self.cur, "DogovorVZR")
        rows, persons, receipts = [], [], []
        series = self.prefix + "/В"
        for i in range(n):
            kod = first + i
            start = BASE_DATE + datetime.timedelta(days=rng.randrange(730))
            days = rng.randint(3, 30)
            end = start + datetime.timedelta(days=days - 1)
            issued = start - datetime.timedelta(days=rng.randrange(10))
            holder = rng.choice(self.persons)
            territory = rng.choice(self.territories)
            home = territory == 7
            rate = 1.0 if home else round(rng.uniform(60, 90), 4)
            travellers = rng.sample(self.persons, min(len(self.persons), rng.randint(1, 3)))
            total = 0.0
            for p in travellers:
                sp = round(days * rate * rng.uniform(0.5, 1.5), 2)
                total += sp
                persons.append((kod, 4, p, 0, 1.0, sp, 1.0))
            total = round(total, 2)
            number = "%08d" % kod
            rows.append((kod, 4, series, number, iso(issued), holder, iso(start), iso(end), days, territory,
                         1 if home else rng.choice((2, 3)), rate, 0 if home else 1, 1 if home else 4,
                         30000.0, 0, "", 1.0, 1.0, 1.0, 1.0, 1.0, total, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         len(travellers), total, 0, iso(issued), 1, 0, 1.0, 1, 1.0, 1.0, 1.0, 0,
                         "12:%02d:00" % rng.randrange(60)))
            self.receipt(receipts, 3, kod, holder, series, number, total, issued)
        self.add("DogovorVZR", ["Kod", "Vid", "Seriya", "Num", "Date", "Kontragent", "SrokSDate", "SrokPo", "Dni",
                                "Territoriya", "Val", "Kurs", "RiskA", "IndexSSA", "StrahSumA", "IndexUslA",
                                "UsloviyaA", "TarifA", "KA1", "KA2", "KA3", "KA4", "AStrahPremRUB", "PriznakB",
                                "PriznakV", "V1", "V2", "V3", "V4", "G", "D", "VarStrah", "KolvoLic",
                                "StrahPrem", "Del", "CDate", "PrXML", "Kruise", "KA5", "V5", "KA6", "KA7", "KA8",
                                "Kassa", "DSTime"], rows)
        self.add("Lica", ["DogStrah", "VidDog", "Kontr", "Del", "KA2", "SP", "KA6"], persons)
        self.add("Vznos", ["Vid", "Seriya", "Num", "Date", "Kontragent", "VidDog", "SerDS", "NumDS", "NumVzn",
                           "StrahPrem", "Del", "CDate", "PrXML", "DogStrah", "DSDate", "DSTime"], receipts)

    def ns(self, n):
        rng = self.rng
        first = next_key(self.cur, "DogovorNS")
        rows, persons, receipts = [], [], []
        series = "НС-00"
        for i in range(n):
            kod = first + i
            issued, start, end = policy_period(rng)
            holder = rng.choice(self.persons)
            insured = rng.choice(self.persons)
            ssum = float(rng.choice((100000, 200000, 300000, 500000)))
            premium = round(ssum * 0.015, 2)
            number = "%08d" % kod
            rows.append((kod, 5, series, number, iso(issued), holder, iso(start), iso(end), 365,
                         rng.choice((0, 1, 4, 5)), 1.5, ssum, 1, premium, 0, iso(issued), 1, insured, 0, 0,
                         1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, premium, 1, 1.5, 0, 0,
                         "09:%02d:00" % rng.randrange(60)))
            persons.append((kod, 5, insured, 0))
            self.receipt(receipts, 4, kod, holder, series, number, premium, issued)
        self.add("DogovorNS", ["Kod", "Vid", "Seriya", "Num", "Date", "Kontragent", "SrokSDate", "SrokPo", "Dni",
                               "PrStrah", "Tarif", "StrahSum", "KolvoLic", "StrahPrem", "Del", "CDate", "PrXML",
                               "Vigodopriobretatel", "Sport", "KolVypl", "K1", "K2", "K3", "K4", "K5",
                               "Skidka", "Rass", "SP1", "VarStrah", "ItogTarif", "PriznakDog", "Kassa",
                               "DSTime"], rows)
        self.add("Lica", ["DogStrah", "VidDog", "Kontr", "Del"], persons)
        self.add("Vznos", ["Vid", "Seriya", "Num", "Date", "Kontragent", "VidDog", "SerDS", "NumDS", "NumVzn",
                           "StrahPrem", "Del", "CDate", "PrXML", "DogStrah", "DSDate", "DSTime"], receipts)

    def passengers(self, table, vid, series, n):
        rng = self.rng
        first = next_key(self.cur, table)
        rows = []
        for i in range(n):
            kod = first + i
            trip = BASE_DATE + datetime.timedelta(days=rng.randrange(730))
            big = rng.random() < 0.5
            rows.append((kod, vid, series, "%08d" % kod, iso(trip), rng.choice(self.everyone),
                         rng.choice(self.persons), "00:01:00", iso(trip), iso(trip), 0 if big else 1,
                         "%s%d" % ("SU" if vid == 6 else "", rng.randint(1, 999)), iso(trip),
                         "%02d:%02d:00" % (rng.randrange(24), rng.randrange(60)), digits(rng, 13),
                         500000.0 if big else 200000.0, 250000.0 if big else 100000.0,
                         50000.0 if big else 25000.0, 200.0 if big else 100.0, 0, iso(trip), 1, 0))
        self.add(table, ["Kod", "Vid", "Seriya", "Num", "Date", "Kontragent", "Zastr", "SrokSTime", "SrokSDate",
                         "SrokPo", "PrStrah", "NumReis", "DateReis", "TimeReis", "NumTick", "SSumDeath",
                         "SSumInv", "SSumPovr", "StrahPrem", "Del", "CDate", "PrXML", "Kassa"], rows)

    def loose_receipts(self, n):
        # Receipts of the receipts tab: instalments of any kind of insurance, tied to no row here.
        rng = self.rng
        rows = []
        for _ in range(n):
            day = BASE_DATE + datetime.timedelta(days=rng.randrange(730))
            rows.append((8, self.prefix, digits(rng, 6), iso(day), rng.choice(self.everyone),
                         rng.randrange(26), "ЕЕЕ", digits(rng, 8), rng.randint(1, 4),
                         float(rng.randrange(1000, 50000)), 0, iso(day), 1, None, iso(day), "15:00:00"))
        self.add("Vznos", ["Vid", "Seriya", "Num", "Date", "Kontragent", "VidDog", "SerDS", "NumDS", "NumVzn",
                           "StrahPrem", "Del", "CDate", "PrXML", "DogStrah", "DSDate", "DSTime"], rows)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Fill a copy of the calculator database with synthetic data.")
    parser.add_argument("--db", required=True, help="existing database file with the schema and sample rows")
    parser.add_argument("--contracts", required=True, type=int, help="number of KASKO contracts")
    parser.add_argument("--seed", type=int, default=1, help="random seed (default 1)")
    args = parser.parse_args(argv)
    if args.contracts < 0:
        parser.error("--contracts must not be negative")
    try:
        con = sqlite3.connect("file:%s?mode=rw" % args.db, uri=True, isolation_level=None)
    except sqlite3.OperationalError as e:
        print("gen_db: cannot open %s: %s" % (args.db, e), file=sys.stderr)
        return 2
    tables = {r[0] for r in con.execute("SELECT name FROM sqlite_master WHERE type='table'")}
    missing = {"Nastroyki", "Kontragent", "ZTS", "DogovorKASKO", "Lica", "Vznos", "TS"} - tables
    if missing:
        print("gen_db: %s has no calculator schema (missing %s)" % (args.db, ", ".join(sorted(missing))),
              file=sys.stderr)
        return 2
    n = args.contracts
    share = max(1, n // 5) if n else 0
    began = time.monotonic()
    con.execute("PRAGMA synchronous = OFF")
    con.execute("BEGIN")
    try:
        gen = Generator(con, args.seed)
        if n:
            gen.counterparties(max(n, 10))
            gen.vehicles(n)
            gen.kasko(n)
            gen.dago(share)
            gen.vzr(share)
            gen.ns(share)
            gen.passengers("DogovorAVIA", 6, "АВИ", share)
            gen.passengers("DogovorRJD", 7, "РЖД", share)
            gen.loose_receipts(max(1, n // 10))
        con.execute("COMMIT")
    except BaseException:
        con.execute("ROLLBACK")
        raise
    finally:
        con.close()
    counts = gen.counts
    print("gen_db: %s in %.1f s" % (", ".join("%s %d" % kv for kv in sorted(counts.items())) or "nothing added",
                                    time.monotonic() - began))
    return 0


if __name__ == "__main__":
    sys.exit(main())
