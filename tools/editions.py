"""The scene lists of assets/editions.json. Several generators share the file: each lists its own
scenes, read afresh just before writing, and leaves the other entries as they are."""
import json
import os

PATH = os.path.join(os.path.dirname(__file__), '..', 'assets', 'editions.json')


def list_scenes(edition, scenes):
    """Puts {build index: scene file} into the edition's list, kept in build-index order."""
    with open(PATH) as f:
        editions = json.load(f)
    listed = editions.setdefault(edition, {})
    for index, file in scenes.items():
        listed[str(index)] = file
    editions[edition] = dict(sorted(listed.items(), key=lambda kv: int(kv[0])))
    with open(PATH, 'w') as f:
        json.dump(editions, f, indent=4)
        f.write("\n")
