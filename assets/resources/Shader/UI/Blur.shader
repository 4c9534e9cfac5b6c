{"blend": "normal"}
