#!/usr/bin/env python3
"""Prints the first sheet of an .xlsx workbook as JSON, for the tests.

{"cells": {"A8": {"type": "s", "value": ..., "cached": ..., "border": true}},
 "merged": ["A2:A6", ...], "max_row": 18}

"type" is openpyxl's data type (s text, n number, f formula); "cached" is
the value stored with a formula; "border" is a thin line on all four sides.
Cells without a value and without a border are left out.
"""
import json
import sys

import openpyxl


def main(path):
    formulas = openpyxl.load_workbook(path).worksheets[0]
    values = openpyxl.load_workbook(path, data_only=True).worksheets[0]
    cells = {}
    for row in formulas.iter_rows():
        for cell in row:
            b = cell.border
            border = all(side is not None and side.style == "thin" for side in (b.left, b.right, b.top, b.bottom))
            if cell.value is None and not border:
                continue
            cells[cell.coordinate] = {
                "type": cell.data_type,
                "value": cell.value,
                "cached": values[cell.coordinate].value,
                "border": border,
            }
    json.dump({"cells": cells, "merged": sorted(str(r) for r in formulas.merged_cells.ranges),
               "max_row": formulas.max_row}, sys.stdout, ensure_ascii=False, default=str)


if __name__ == "__main__":
    main(sys.argv[1])
