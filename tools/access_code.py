#!/usr/bin/python3
"""Prints the salted hash of an access code for the [Access] keys of settings.ini.

The code is read without echo and never written anywhere; only its Argon2id hash (libsodium's
crypto_pwhash_str, the form the calculator verifies) is printed.
Usage: /usr/bin/python3 tools/access_code.py
"""
import ctypes
import ctypes.util
import getpass
import sys

OPSLIMIT_INTERACTIVE = 2
MEMLIMIT_INTERACTIVE = 67108864
STRBYTES = 128


def sodium():
    name = ctypes.util.find_library("sodium") or "libsodium.so.23"
    lib = ctypes.CDLL(name)
    if lib.sodium_init() < 0:
        raise SystemExit("libsodium cannot be initialised")
    lib.crypto_pwhash_str.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_ulonglong,
                                      ctypes.c_ulonglong, ctypes.c_size_t]
    return lib


def hash_code(code: str) -> str:
    lib = sodium()
    out = ctypes.create_string_buffer(STRBYTES)
    raw = code.encode("utf-8")
    if lib.crypto_pwhash_str(out, raw, len(raw), OPSLIMIT_INTERACTIVE, MEMLIMIT_INTERACTIVE) != 0:
        raise SystemExit("not enough memory to hash the code")
    return out.value.decode("ascii")


def main() -> int:
    code = getpass.getpass("Код доступа: ")
    if not code:
        print("Пустой код не принимается.", file=sys.stderr)
        return 1
    if getpass.getpass("Повторите код: ") != code:
        print("Коды не совпадают.", file=sys.stderr)
        return 1
    print(hash_code(code))
    return 0


if __name__ == "__main__":
    sys.exit(main())
