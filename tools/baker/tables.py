"""The configuration tables: checked, joined into one JSON object, encrypted and written as Base64."""

import base64
import json
import re
import subprocess
from collections import namedtuple

from job import BakeError, Job, resource, write

# The game asks for this name (AppConst::ConfigInternalVersion).
RESOURCE = "Data/Config/20200103162530"
AES_BLOCK = 16

# What a cell may hold. `table` names the table whose ids the cell's numbers are.
Kind = namedtuple("Kind", "description fits table", defaults=[None])


def list_of(kind, least=0):
    def fits(cell):
        return isinstance(cell, list) and len(cell) >= least and all(map(kind.fits, cell))

    return Kind(f"a list of {least} or more, each {kind.description}", fits, kind.table)


def row_of(table):
    return INT._replace(table=table)


def text_like(description, pattern):
    return Kind(description, lambda cell: isinstance(cell, str) and bool(re.fullmatch(pattern, cell)))


ANY = Kind("any value", lambda cell: cell is not None)
BOOL = Kind("true or false", lambda cell: isinstance(cell, bool))
INT = Kind("a whole number", lambda cell: type(cell) is int and -(2**31) <= cell < 2**31)
FLOAT = Kind("a number", lambda cell: type(cell) in (int, float) and abs(cell) < 3e38)
TEXT = Kind("a text", lambda cell: isinstance(cell, str))
PICTURE = TEXT._replace(description="the path of a picture")
LANGUAGE_KEY = TEXT._replace(description="a key of the Language table")
INT_RANGE, FLOAT_RANGE = list_of(INT, 2), list_of(FLOAT, 2)
RULE = ",".join([r" *[-+]?\d+(\.\d+)? *"] * 4)

# The columns of every table, besides `id` and the optional `key`. game/config/ has the matching rows.
COLUMNS = {
    "ad": dict(probabilityAd=FLOAT),
    "AppCommon": dict(staticKey=TEXT, staticValue=ANY),
    "Background": dict(spritePath=PICTURE),
    "CheckIn": dict(reward=INT, interstitial=INT, video=INT),
    "Common": dict(staticKey=TEXT, staticType=TEXT, staticValue=ANY),
    "DailyRewards": dict(
        diamondsRange=INT_RANGE,
        maxDiamonds=INT,
        cashRange=FLOAT_RANGE,
        newCashRange=FLOAT_RANGE,
        dailyMax=FLOAT,
        newDailyMax=FLOAT,
        levelDiamondsRange=INT_RANGE,
        levelDiamondsMax=INT,
        randomAdNum=INT,
        randomAdRewards=INT_RANGE,
        randomAdMax=INT,
        chestTypeNum=INT_RANGE,
        chestTypeProbability=list_of(FLOAT, 1),
        lessDiamondsSection=INT_RANGE,
        bigDiamondsSection=INT_RANGE,
        bigCashSection=FLOAT_RANGE,
        chestDiamondsMax=INT,
        chestCashMax=FLOAT,
        allCashRewardsMax=FLOAT,
    ),
    "GPCardTask": dict(levelArray=list_of(INT, 4), randomReward=list_of(FLOAT_RANGE, 4)),
    "GPCard": dict(card=FLOAT),
    "knifeSkin": dict(knifeSkin=INT),
    "Knife": dict(spritePath=PICTURE, knifeType=INT),
    "Language": dict(key=TEXT, en=TEXT),
    "Level": dict(
        stageIDs=list_of(row_of("Stage"), 1),
        speedGroup=list_of(FLOAT),
        levelType=INT,
        keyNum=INT,
        keyProbability=FLOAT,
        speedNum=FLOAT,
        passRewards=INT,
        skipLevelRewards=INT,
        gpCardRewards=BOOL,
        CanDropPayPalAndCandy=BOOL,
    ),
    "NinthBox": dict(frequency=INT_RANGE),
    "PayPalActivity": dict(
        PayPalCardPrice=INT,
        MissionIDArray=list_of(row_of("PayPalMission")),
        ActivityOpening=text_like("a date as yyyyMMdd", r"\d{8}"),
    ),
    "PayPalMission": dict(MissionType=INT, MissionDesc=TEXT, AchieveCondition=INT),
    "Redeem": dict(amount=INT, unit=TEXT),
    "rewardsMax": dict(allCashRewardsMax=FLOAT),
    "ShareConfig": dict(jump=TEXT, androidLink=TEXT, iosLink=TEXT),
    "SingleMotion": dict(rule=text_like("rules of four numbers, separated by |", rf"{RULE}(\|{RULE})*")),
    "SpinBoard": dict(
        spritePath=PICTURE,
        boardType=INT,
        colour=text_like("six hexadecimal digits without #", r"[0-9a-fA-F]{6}"),
        vioceType=INT,
    ),
    "Stage": dict(
        hasStartKnife=BOOL, startKnifeAngle=list_of(INT), nifeCount=INT, combineMotionID=row_of("SingleMotion")
    ),
    "Task": dict(type=INT, taskKey=LANGUAGE_KEY, desc=TEXT, value=INT, joinId=INT, rewardType=INT, reward=INT),
    "WinTimes": dict(multipleSection=INT_RANGE, resetProbability=FLOAT),
}
# Ids count up without a gap, from 1 unless the game knows the first row by another number.
FIRST_IDS = {"Knife": 20001, "PayPalActivity": 60001}
# The game reads each of these tables' rows by its id.
LEAST_ROWS = {"ad": 3, "AppCommon": 7, "Common": 32}
MISSION_EXCHANGE_CARD = 8
# Cells that name a row of another table only when another cell of the row holds a value: (that cell, the value, the
# naming cell, the table).
CONDITIONAL_REFERENCES = {
    "PayPalMission": ("MissionType", MISSION_EXCHANGE_CARD, "AchieveCondition", "PayPalActivity"),
    "Common": ("staticKey", "AwardXmasKnifeID", "staticValue", "Knife"),
}
# A row put in the middle shifts every later id; past this many lines the rest are only counted.
MAX_PROBLEMS_SAID = 20
# Lists that hold one entry for each entry of another column of the same row: a level's speed for each stage.
PARALLEL_LISTS = {"Level": {"speedGroup": "stageIDs"}}


def plan(context):
    folder = context.source / "tables"
    if not folder.is_dir():
        return
    tables = read(folder)
    check(folder, tables, {entry["path"] for entry in context.resources if entry["kind"] == "sprite"})
    text = json.dumps(tables, ensure_ascii=False, separators=(",", ":"))

    def make(out):
        write(out, RESOURCE + ".bytes", pack(text, context.aes_key, context.aes_iv))
        return [resource(RESOURCE, "text", RESOURCE + ".bytes")]

    yield Job(folder, [text, context.aes_key, context.aes_iv], make)


def read(folder):
    strangers = [file for file in sorted(folder.glob("*.json")) if file.stem not in COLUMNS]
    problems = [(file, "the game has no such table") for file in strangers]
    tables = {}
    for name in COLUMNS:
        file = folder / f"{name}.json"
        try:
            rows = tables[name] = json.loads(file.read_text(encoding="utf-8"))
        except (OSError, ValueError) as error:
            problems.append((file, f"table {name} cannot be read: {error}"))
            continue
        least = LEAST_ROWS.get(name, 1)
        if not (isinstance(rows, list) and len(rows) >= least and all(isinstance(row, dict) for row in rows)):
            problems.append((file, f"table {name} must be a list of {least} or more rows"))
    if problems:
        raise BakeError(*problems[0], *problems[1:])
    return tables


def check(folder, tables, pictures):
    """Reports every fault of the run at once: a row's references are followed from each of its sound cells, even when
    other cells of the row are missing or wrong."""
    problems = []
    for name, rows in tables.items():
        for position, row in enumerate(rows):
            faults = [*shape_faults(name, row, position), *reference_faults(name, row, tables, pictures)]
            where = f"table {name}, row {position + 1} (id {row.get('id')})"
            problems += [(folder / f"{name}.json", f"{where}: {fault}") for fault in faults]
    if len(problems) > MAX_PROBLEMS_SAID:
        more = len(problems) - MAX_PROBLEMS_SAID + 1
        problems[MAX_PROBLEMS_SAID - 1 :] = [(folder, f"and {more} more faults in the tables")]
    if problems:
        raise BakeError(*problems[0], *problems[1:])


def shape_faults(name, row, position):
    expected = FIRST_IDS.get(name, 1) + position
    if not INT.fits(row.get("id")) or row["id"] != expected:
        yield f"expected id {expected}; ids count up without a gap"
    for column in row:
        if column not in COLUMNS[name] and column not in ("id", "key"):
            yield f"there is no column {column}"
    for column, kind in COLUMNS[name].items():
        if column not in row:
            yield f"{column} is missing; it must be {kind.description}"
        elif not kind.fits(row[column]):
            yield f"{column} must be {kind.description}"
    for column, per_item_of in PARALLEL_LISTS.get(name, {}).items():
        cell, items = row.get(column), row.get(per_item_of)
        if isinstance(cell, list) and isinstance(items, list) and len(cell) != len(items):
            entries = "entry" if len(cell) == 1 else "entries"
            yield f"{column} has {len(cell)} {entries}; it needs one for each of the {len(items)} in {per_item_of}"


def reference_faults(name, row, tables, pictures):
    columns = COLUMNS[name]

    def sound(column):
        return column in row and columns[column].fits(row[column])

    def missing_rows(column, table):
        cell = row[column]
        for wanted in cell if isinstance(cell, list) else [cell]:
            if all(other.get("id") != wanted for other in tables[table]):
                yield f"{column} names row {wanted} of table {table}, which is missing"

    for column, kind in columns.items():
        if not sound(column):
            continue
        if kind.table:
            yield from missing_rows(column, kind.table)
        if kind is PICTURE and row[column] not in pictures:
            yield f"{column} names the picture {row[column]}, which is missing"
        if kind is LANGUAGE_KEY and all(other.get("key") != row[column] for other in tables["Language"]):
            yield f"{column} names the key {row[column]} of table Language, which is missing"
    if name in CONDITIONAL_REFERENCES:
        switch, value, column, table = CONDITIONAL_REFERENCES[name]
        if sound(switch) and row[switch] == value and sound(column):
            yield from missing_rows(column, table)


def pack(text, key, iv):
    """AES-128 in CBC mode with zero padding, as the game's AESEncryptUtil reads it."""
    key, iv, plain = key.encode(), iv.encode(), text.encode()
    if len(key) != AES_BLOCK or len(iv) != AES_BLOCK:
        raise ValueError(f"the AES key and IV must be {AES_BLOCK} bytes each")
    plain += bytes(-len(plain) % AES_BLOCK)
    command = ["openssl", "enc", "-aes-128-cbc", "-nopad", "-K", key.hex(), "-iv", iv.hex()]
    done = subprocess.run(command, input=plain, capture_output=True)
    if done.returncode != 0:
        raise RuntimeError("openssl failed: " + done.stderr.decode(errors="replace").strip())
    return base64.b64encode(done.stdout)
