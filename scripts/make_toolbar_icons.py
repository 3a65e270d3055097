#!/usr/bin/python3
"""Draws the toolbar's fallback icons (used when the desktop theme has none) as 24x24 PNGs."""
from pathlib import Path
from PIL import Image, ImageDraw

OUT = Path(__file__).resolve().parent.parent / "resources" / "toolbar"
INK = (40, 40, 40, 255)


def canvas():
    image = Image.new("RGBA", (24, 24), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def new_page():
    image, d = canvas()
    d.polygon([(5, 2), (15, 2), (20, 7), (20, 22), (5, 22)], fill=(255, 255, 255, 255), outline=INK)
    d.line([(15, 2), (15, 7), (20, 7)], fill=INK)
    return image


def folder():
    image, d = canvas()
    d.polygon([(2, 5), (9, 5), (11, 7), (21, 7), (21, 20), (2, 20)], fill=(232, 180, 60, 255), outline=INK)
    d.polygon([(2, 20), (5, 11), (23, 11), (21, 20)], fill=(250, 206, 90, 255), outline=INK)
    return image


def disk():
    image, d = canvas()
    d.rectangle([3, 3, 20, 20], fill=(60, 100, 180, 255), outline=INK)
    d.rectangle([7, 3, 16, 9], fill=(220, 220, 220, 255), outline=INK)
    d.rectangle([6, 13, 17, 20], fill=(255, 255, 255, 255), outline=INK)
    return image


def door():
    image, d = canvas()
    d.rectangle([4, 2, 14, 21], fill=(170, 110, 60, 255), outline=INK)
    d.line([(12, 16), (22, 11)], fill=(200, 30, 30, 255), width=2)
    d.polygon([(22, 11), (17, 9), (19, 14)], fill=(200, 30, 30, 255))
    d.point((12, 12), fill=INK)
    return image


def question():
    image, d = canvas()
    d.ellipse([2, 2, 21, 21], fill=(50, 110, 200, 255), outline=INK)
    white = (255, 255, 255, 255)
    d.arc([7, 5, 16, 13], start=180, end=90, fill=white, width=2)
    d.line([(12, 13), (12, 15)], fill=white, width=2)
    d.rectangle([11, 17, 12, 18], fill=white)
    return image


for name, draw in {"new": new_page, "open": folder, "save": disk, "exit": door,
                   "help": question}.items():
    draw().save(OUT / f"{name}.png")
